/*
 * Shows the desktop controls in three forms drawn from one table or pointing to it: plain text for
 * the console, a card over the whole canvas, and a small chip in the corner. The card and the chip
 * pass their words through HelpWord, so a game can put its own in place of the English.
 * HelpOverlay keeps an object tree and hands it to the renderer while visible; the chip keeps
 * nothing and is measured and probed again at every draw. DrawTextCard is separate and backs any
 * text with a dark box.
 */
#include "engine/platform/help_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/place_child.h"
#include "engine/ui/text.h"

namespace qx {

const std::vector<ControlHelp>& DesktopControls() {
  // A constant table, the same for every game (the words a game shows are its own).
  static const std::vector<ControlHelp> controls = {
      {"mouse", "Left mouse button", "finger 0: tap, press, drag"},
      {"pin", "Hold Shift, Ctrl or Space",
       "pin another finger where the mouse is (a dot shows it) until the key is released; with the mouse "
       "button that makes two or three touches"},
      {"wheel", "Mouse wheel, + / -",
       "pinch: while the mouse button is down, a second finger moves away from / towards it; else two "
       "fingers around the centre"},
      {"shake", "S", "shake the phone (a 4 g jolt)"},
      {"orientation", "F5 .. F10, or O then 1 .. 6",
       "orientation: portrait, upside down, landscape left, landscape right, face up, face down"},
      {"digits", "0 .. 9, Enter", "type on a number pad"},
      {"back", "Escape, Backspace", "back key"},
      {"help", "F1", "show or hide this help"},
  };
  return controls;
}

namespace {
struct HelpWordsPart {
  HelpWords words;
};
}  // namespace

void SetHelpWords(Context& context, HelpWords words) { context.Part<HelpWordsPart>().words = std::move(words); }

// The English is the fallback when no lookup has been set; once one is set, its answer is used as
// it comes, even if empty.
std::string HelpWord(Context& context, const std::string& key, const std::string& english) {
  auto& words = context.Part<HelpWordsPart>().words;
  return words ? words(key, english) : english;
}

// Takes no Context, so the console gets the table's English even when the game has set its own
// words.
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
  // If measuring fails, only the dark box is left out: the text is still drawn, and the error is
  // dropped.
  if (TextRaster::Measure(text, style, m, error)) {
    // A wrapped block gets the full wrap width: at small window scales its lines come out a little wider.
    float pad = size * 0.75f;
    // With size 40 and wrapWidth 600 the pad is 30 and the box 660 wide; without wrapping, the
    // measured width takes the place of the 600.
    float w = (wrapWidth > 0 ? wrapWidth : float(m.width)) + 2 * pad, h = m.height + 2 * pad;
    renderer.FillCanvasRect({centre.x - w / 2, centre.y - h / 2, w, h}, {0.08f, 0.08f, 0.12f, 0.85f});
  }
  renderer.DrawOverlayText(text, centre, size, Color::White(), wrapWidth);
}

namespace {

void Picture(Object* o, const char* sprite, Color tint = Color::White(), bool sliced = false) {
  auto* img = o->AddComponent<Image>();
  img->sprite = SpriteRef{sprite};
  img->color = tint;
  if (sliced) img->type = ImageType::Sliced;
}

void Label(Object* o, const std::string& text, int size, Color color, FontStyle font, TextAnchor at) {
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->font = font;
  t->alignment = at;
}

constexpr Color kTitleBlue{0.08f, 0.40f, 0.75f, 1};
constexpr Color kInk{0.15f, 0.20f, 0.22f, 1};
constexpr float kRow = 150;

}  // namespace

HelpOverlay::HelpOverlay(Context& context) : context_(context) { Build(); }

// Showing the help builds the tree again, so it picks up words set since the last time. Hiding it
// leaves the old tree in place, undrawn.
void HelpOverlay::Toggle() {
  visible_ = !visible_;
  if (visible_) Build();
}

void HelpOverlay::Build() {
  root_ = std::make_unique<Object>("HelpOverlay");
  root_->rect.plain = true;
  root_->rect.pivot = {0, 0};
  root_->rect.sizeDelta = {kCanvasWidth, kCanvasHeight};
  Object* dim = PlaceChild(root_.get(), "dim", {}, {});
  dim->rect.anchorMin = {0, 0};
  dim->rect.anchorMax = {1, 1};
  Picture(dim, "white", {0, 0, 0, 0.5f});
  const auto& controls = DesktopControls();
  // 220 units for the title and margins plus a row for each control: eight controls give 220 + 8 *
  // 150 = 1420.
  float height = 220 + kRow * float(controls.size());
  Object* card = PlaceChild(root_.get(), "card", {0, 0}, {1000, height});
  Picture(card, "panel", Color::White(), true);
  Label(PlaceChild(card, "title", {0, height / 2 - 90}, {900, 100}),
        HelpWord(context_, "help_title", "Desktop controls"), 64, kTitleBlue, FontStyle::Bold,
        TextAnchor::MiddleCenter);
  // Offsets count from the card's middle. At height 1420 the title sits at 620, the first row at
  // 510 and the eighth at -540, with the card's edge at -710, so a new table entry needs no change
  // here.
  float y = height / 2 - 200;
  for (const auto& c : controls) {
    Object* key = PlaceChild(card, "key", {-255, y}, {400, 110});
    Picture(key, "desktop_key", Color::White(), true);
    // The lookup key is built from the table's id, as in help_mouse_keys and help_mouse_action;
    // changing an id also changes the keys a game must answer to.
    Label(PlaceChild(key, "label", {0, 0}, {370, 100}), HelpWord(context_, "help_" + c.id + "_keys", c.keys), 34,
          Color::White(), FontStyle::Bold, TextAnchor::MiddleCenter);
    // The key box spans -455 to -55 and this text -45 to 455, which leaves a gap of 10 between the
    // columns.
    Label(PlaceChild(card, "action", {205, y}, {500, 140}), HelpWord(context_, "help_" + c.id + "_action", c.action),
          31, kInk, FontStyle::Regular, TextAnchor::MiddleLeft);
    y -= kRow;
  }
}

HelpOverlay::~HelpOverlay() = default;

void HelpOverlay::Draw(Renderer& renderer) const {
  if (visible_) renderer.AddOverlay(*root_);
}

namespace {
constexpr float kChipText = 26, kChipPad = 18;
constexpr float kChipProbe = 24;  // well under the smallest thing a finger is meant to touch
}  // namespace

Rect ControlsChipRect(Context& context) {
  // Lower left, over the empty strip between the level and its bottom bar.
  Rect chip{16, 188, 200, 52};
  TextStyle style;
  style.font = TextFont::Bold;
  style.size = kChipText;
  TextMetrics m;
  std::string error;
  // The word and size must match what DrawControlsChip draws, or the box no longer fits. A text
  // 190 wide gives 190 + 36 = 226; one of 150 keeps the minimum of 200, as does a failed
  // measurement.
  if (TextRaster::Measure(HelpWord(context, "help_chip", "F1: controls"), style, m, error))
    chip.w = std::max(chip.w, float(m.width) + 2 * kChipPad);
  return chip;
}

bool ControlsChipClear(Engine& engine) {
  const Rect chip = ControlsChipRect(engine.context());
  // Along its edges and middle every kChipProbe units: a small button between the corners counts.
  const int across = int(std::ceil(chip.w / kChipProbe));
  // At the minimum width, 200 / 24 rounds up to 9 steps of about 22 units, so 10 columns on 3 rows
  // are probed. That width also keeps the divisor above zero. The first hit ends the search.
  for (int i = 0; i <= across; ++i)
    for (float y : {chip.y, chip.y + chip.h / 2, chip.y + chip.h})
      if (EventSystem::Raycast(engine, {chip.x + chip.w * float(i) / float(across), y})) return false;
  return true;
}

void DrawControlsChip(Renderer& renderer, Engine& engine) {
  if (!ControlsChipClear(engine)) return;
  const Rect chip = ControlsChipRect(engine.context());
  renderer.DrawCanvasSprite("desktop_chip", chip);
  renderer.DrawOverlayText(HelpWord(engine.context(), "help_chip", "F1: controls"),
                           {chip.x + chip.w / 2, chip.y + chip.h / 2}, kChipText, Color::White());
}

}  // namespace qx
