#include "engine/platform/help_overlay.h"

#include "engine/platform/letterbox.h"
#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"

namespace qx {

const std::vector<ControlHelp>& DesktopControls() {
  static const std::vector<ControlHelp> controls = {
      {"Left mouse button", "finger 0: tap, press, drag"},
      {"Hold 1, 2, 3 or Shift", "pin another finger where the mouse is, until the key is released"},
      {"Mouse wheel, + / -", "pinch: two fingers around the centre move apart / together"},
      {"S", "shake the phone (a 4 g jolt)"},
      {"F5 .. F10, or O then 1 .. 6",
       "orientation: portrait, upside down, landscape left, landscape right, face up, face down"},
      {"Escape, Backspace", "back key"},
      {"F1", "show or hide this help"},
  };
  return controls;
}

std::string DesktopControlsText() {
  std::string text;
  for (auto& c : DesktopControls()) text += c.keys + ": " + c.action + "\n";
  return text;
}

void DrawTextCard(Renderer& renderer, const std::string& text, Vec2 centre, float size, float wrapWidth) {
  if (text.empty()) return;
  TextStyle style;
  style.font = TextFont::Bold;
  style.size = size;
  style.align = HAlign::Center;
  style.wrapWidth = wrapWidth;
  TextMetrics m;
  std::string error;
  if (TextRaster::Measure(text, style, m, error)) {
    // A wrapped block gets the full wrap width: at small window scales its lines come out a little wider.
    float pad = size * 0.75f;
    float w = (wrapWidth > 0 ? wrapWidth : float(m.width)) + 2 * pad, h = m.height + 2 * pad;
    renderer.FillCanvasRect({centre.x - w / 2, centre.y - h / 2, w, h}, {0.08f, 0.08f, 0.12f, 0.85f});
  }
  renderer.DrawOverlayText(text, centre, size, Color::White(), wrapWidth);
}

void HelpOverlay::Draw(Renderer& renderer) const {
  if (!visible_) return;
  renderer.FillCanvasRect({0, 0, kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.45f});
  std::string text = "Desktop controls\n";
  for (auto& c : DesktopControls()) text += "\n" + c.keys + "\n" + c.action + "\n";
  DrawTextCard(renderer, text, {kCanvasWidth / 2, kCanvasHeight / 2}, 36, kCanvasWidth * 0.8f);
}

}  // namespace qx
