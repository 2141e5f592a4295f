/*
 * Turns trees of scene objects into DrawCmds and puts them on an SDL output. A frame runs from
 * BeginFrame through AddScene and any overlays to Submit or DrawIfChanged, and while recording_ is
 * set the commands gather in list_. Submit swaps that list into shown_, kept whole for the next
 * comparison, and draws a culled copy, drawn_, which StartCrossFade can later replay into a
 * texture. DrawObject walks a tree and lets a Painter make the commands for its graphics. box_,
 * refreshed by UpdateViewport, maps canvas units (y up) to output pixels (y down).
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace qx {

namespace {
Uint8 Byte(float f) { return Uint8(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); }

// Without colourMod the tint stays white and only alpha applies, for pictures whose pixels already
// carry their colour. The caller must set dst, since DrawList::Add drops a command of zero size.
DrawCmd Textured(SDL_Texture* t, uint64_t id, int w, int h, Color c, bool colourMod) {
  DrawCmd cmd;
  cmd.texture = t;
  cmd.textureId = id;
  cmd.textureW = w;
  cmd.textureH = h;
  if (colourMod) {
    cmd.r = Byte(c.r);
    cmd.g = Byte(c.g);
    cmd.b = Byte(c.b);
  }
  cmd.a = Byte(c.a);
  return cmd;
}
// A rectangle of one texture colour, tinted the way the texture would have been.
DrawCmd Fill(SDL_FRect dst, SDL_Color colour, const DrawCmd& tint) {
  // Multiplies two bytes as fractions of 255, rounded to nearest, so 255 leaves the other value
  // unchanged: 255 and 128 give 32767 / 255 = 128.
  auto mul = [](Uint8 a, Uint8 b) { return Uint8((int(a) * int(b) + 127) / 255); };
  DrawCmd fill;
  fill.dst = dst;
  fill.r = mul(colour.r, tint.r);
  fill.g = mul(colour.g, tint.g);
  fill.b = mul(colour.b, tint.b);
  fill.a = mul(colour.a, tint.a);
  fill.opaque = fill.a == 255;
  return fill;
}
}  // namespace

// The cache is handed the address of manifest_ while it is still empty, so the sprites are loaded
// into that same member. A failed load is logged and construction goes on.
Renderer::Renderer(SDL_Renderer* renderer) : Renderer(renderer, SpriteManifest{}, "") {
  std::string error;
  if (!manifest_.LoadAll(Assets::DefaultPath("sprites.json"), Assets::DefaultPath("sprites"), error))
    Log::Error("sprite manifest: " + error);
}

Renderer::Renderer(SDL_Renderer* renderer, SpriteManifest manifest, const std::string& error)
    : sdl_(renderer), manifest_(std::move(manifest)) {
  if (!error.empty()) Log::Error("sprite manifest: " + error);
  // Takes the member's address, not the parameter's, which has been moved from and ends with this
  // call.
  cache_ = std::make_unique<TextureCache>(sdl_, &manifest_);
}

Vec2 Renderer::NativeSize(const std::string& sprite) {
  if (!manifest_.Has(sprite)) return Vec2{};
  return cache_->Sprite(sprite).size;
}

// Frees just the fade pictures, which this class creates itself. It must run before the
// SDL_Renderer is destroyed, as that frees its textures too.
Renderer::~Renderer() {
  if (fade_) SDL_DestroyTexture(fade_);
  for (SDL_Texture* t : fadeRetired_) SDL_DestroyTexture(t);
}

// Replays drawn_ into a texture the size of the output. It needs at least one submitted frame, and
// each failure returns before the fade fields change, so a fade already running carries on.
bool Renderer::StartCrossFade(float seconds) {
  if (seconds <= 0 || !SDL_RenderTargetSupported(sdl_) || submitted_ == 0) return false;
  UpdateViewport();
  SDL_Texture* picture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, std::max(1, outW_),
                                           std::max(1, outH_));
  if (!picture) return false;
  // Draw the last frame again, into the texture: its textures are all still alive before the
  // new screen's first frame is recorded.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  if (SDL_SetRenderTarget(sdl_, picture) != 0) {
    SDL_DestroyTexture(picture);
    return false;
  }
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  SubmitDrawn();
  SDL_SetRenderTarget(sdl_, previous);
  // The running fade's picture may still be named by commands in drawn_, so it is retired here and
  // destroyed at the end of the next Submit.
  if (fade_) fadeRetired_.push_back(fade_);
  fade_ = picture;
  fadeTotal_ = fadeLeft_ = seconds;
  // SDL may hand out a freed texture's address again. Counting in submitted_ gives fades started
  // after different frames different ids, so their commands never compare equal.
  fadeId_ = (uint64_t(1) << 62) + uint64_t(submitted_);
  return true;
}

void Renderer::AddCrossFade(float dt) {
  if (!fade_) return;
  if (fadeLeft_ <= 0) {
    fadeRetired_.push_back(fade_);
    fade_ = nullptr;
    return;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(fade_, nullptr, nullptr, &w, &h);
  DrawCmd cmd = Textured(fade_, fadeId_, w, h, Color::White(), false);
  cmd.a = Byte(fadeLeft_ / fadeTotal_);
  cmd.dst = {0, 0, float(outW_), float(outH_)};
  Add(cmd);
  // A negative dt counts as zero, so the old picture never grows stronger again.
  fadeLeft_ -= std::max(0.f, dt);
}

void Renderer::SetPlannedOutputSize(int width, int height) {
  plannedW_ = std::max(1, width);
  plannedH_ = std::max(1, height);
}

// The cache must follow, since a texture can only be drawn by the renderer that made it. dirty_
// forces the next frame out even if its commands match shown_.
void Renderer::AttachOutput(SDL_Renderer* renderer) {
  sdl_ = renderer;
  cache_->SetRenderer(renderer);
  dirty_ = true;
}

// Falls back to the planned size without an output, and to 1 × 1 when SDL reports a failure or an
// empty size, so Letterbox::Fit never gets a zero from SDL.
void Renderer::UpdateViewport() {
  if (!sdl_) {
    outW_ = plannedW_;
    outH_ = plannedH_;
  } else if (SDL_GetRendererOutputSize(sdl_, &outW_, &outH_) != 0 || outW_ <= 0 || outH_ <= 0) {
    outW_ = outH_ = 1;
  }
  box_ = Letterbox::Fit(outW_, outH_);
}

SDL_FPoint Renderer::ToScreen(Vec2 p) const {
  Vec2 w = box_.CanvasToWindow(p);
  return {w.x, w.y};
}

SDL_FRect Renderer::ToScreen(Rect r) const {
  // A canvas rectangle's y is its lower edge, while SDL wants the upper one: y 100 with h 50
  // starts at canvas y 150.
  SDL_FPoint tl = ToScreen(Vec2{r.x, r.y + r.h});
  return {tl.x, tl.y, r.w * box_.scale, r.h * box_.scale};
}

void Renderer::FillCanvasRect(Rect r, Color c) {
  DrawCmd cmd;
  cmd.dst = ToScreen(r);
  cmd.r = Byte(c.r);
  cmd.g = Byte(c.g);
  cmd.b = Byte(c.b);
  cmd.a = Byte(c.a);
  // An opaque fill can act as the cover that lets CullHidden drop what lies beneath it.
  cmd.opaque = cmd.a == 255;
  Add(cmd);
}

void Renderer::Add(const DrawCmd& cmd) {
  if (recording_) {
    list_.Add(cmd);
    return;
  }
  // Outside a recorded frame a call draws at once.
  DrawList one;
  // Default arguments mean no batching, atlas or whole-pixel placement. The command enters neither
  // shown_ nor drawn_, so frame comparison and cross-fades know nothing of it.
  one.Begin(outW_, outH_);
  one.Add(cmd);
  one.Submit(sdl_);
}

void Renderer::BeginFrame() {
  // Must come first: the list drops commands by the output size, and ToScreen places them by box_.
  UpdateViewport();
  list_.Begin(outW_, outH_);
  recording_ = true;
}

void Renderer::AddScene(Engine& engine) {
  // Recorded before any object so that it lies under them all. It spans the canvas but not the
  // bars.
  FillCanvasRect(kCanvasRect, background);
  for (auto& ch : engine.SceneRoot().Children()) DrawObject(*ch);
  for (auto& ch : engine.PersistentRoot().Children()) DrawObject(*ch);
}

void Renderer::AddOverlay(Object& root) { DrawObject(root); }

void Renderer::DrawCanvasSprite(const std::string& sprite, Rect r, Color tint) {
  // This may be called outside a recorded frame, where BeginFrame has not refreshed box_.
  UpdateViewport();
  SpriteTexture st = cache_->Sprite(sprite);
  if (!st.texture) return;
  DrawCmd cmd = Textured(st.texture, st.id, st.width, st.height, tint, true);
  cmd.dst = ToScreen(r);
  Add(cmd);
}

// Shared by Submit and the cross-fade's replay, so both draw the frame with the same settings.
void Renderer::SubmitDrawn() { drawn_.Submit(sdl_, batched_, Atlas(), wholePixels_); }

// Compares with shown_ because drawn_ has lost its hidden commands. Ask between recording and
// Submit: afterwards the swap leaves an older frame in list_.
bool Renderer::FrameChanged() const { return dirty_ || !(list_ == shown_); }

void Renderer::Submit() {
  recording_ = false;
  // Keep what is on screen, as recorded, to compare the next frame with; draw a culled copy.
  shown_.Swap(list_);
  drawn_ = shown_;
  drawn_.CullHidden(ToScreen(kCanvasRect));
  // Still pictures are resampled before anything is drawn: that switches the render target.
  if (ResampleAtlas* atlas = Atlas()) atlas->Prepare(sdl_, drawn_);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  // Letterboxed, the bars stay black: panels waiting off the canvas must not show in them.
  SDL_FRect canvas = ToScreen(kCanvasRect);
  // Half a pixel of slack keeps float error from counting as a bar: canvas.x of 0.3 sets no clip,
  // 60 does.
  bool bars = canvas.x > 0.5f || canvas.y > 0.5f || canvas.w < outW_ - 0.5f || canvas.h < outH_ - 0.5f;
  if (bars) {
    SDL_Rect clip{int(std::floor(canvas.x)), int(std::floor(canvas.y)), int(std::ceil(canvas.w)),
                  int(std::ceil(canvas.h))};
    SDL_RenderSetClipRect(sdl_, &clip);
  }
  SubmitDrawn();
  // The clip is renderer state and would otherwise also cut later drawing.
  if (bars) SDL_RenderSetClipRect(sdl_, nullptr);
  cache_->EndFrame();
  // A faded picture no longer drawn can go once a frame without it is on the output.
  for (SDL_Texture* t : fadeRetired_) SDL_DestroyTexture(t);
  fadeRetired_.clear();
  dirty_ = false;
  ++submitted_;
}

bool Renderer::DrawIfChanged() {
  // Cleared even when nothing is drawn, so that later overlay calls draw at once instead of
  // joining a finished list.
  recording_ = false;
  if (!FrameChanged()) return false;
  Submit();
  return true;
}

void Renderer::Draw(Engine& engine) {
  BeginFrame();
  AddScene(engine);
  Submit();
}

void Renderer::DrawOverlayText(const std::string& text, Vec2 c, float size, Color color, float wrapWidth) {
  UpdateViewport();
  TextStyle style;
  style.font = TextFont::Bold;
  // Text is laid out in output pixels and drawn unscaled: size 40 at scale 0.5 is set at 20
  // pixels.
  style.size = size * box_.scale;
  style.color = color;
  style.align = HAlign::Center;
  style.wrapWidth = wrapWidth * box_.scale;
  TextTexture t = cache_->Text(text, style);
  if (!t.texture) return;
  SDL_FPoint p = ToScreen(c);
  DrawCmd cmd = Textured(t.texture, t.id, t.width, t.height, {1, 1, 1, color.a}, false);
  cmd.dst = {p.x - t.width * 0.5f, p.y - t.height * 0.5f, float(t.width), float(t.height)};
  Add(cmd);
}

TextStyle Renderer::StyleForText(const Text& txt, Vec2 box, float k) {
  Color c = txt.DrawColor();
  TextStyle style;
  style.font = txt.font == FontStyle::Bold ? TextFont::Bold : TextFont::Regular;
  style.size = std::max(1.f, txt.fontSize * k);
  // Alpha stays out of the style and goes on the draw command instead, so a fading text keeps the
  // same style from frame to frame.
  style.color = {c.r, c.g, c.b, 1};
  style.align = HAlign(txt.HorizontalAlign());
  // An unwrapped text passes 0, so a wrapped one is held to at least 1 to stay distinct from it.
  style.wrapWidth = txt.wrap ? std::max(1.f, box.x) : 0;
  style.keepWords = true;
  if (txt.bestFit) style.size = TextRaster::FitSize(txt.text, style, box.x, box.y, style.size * Text::kBestFitFloor);
  return style;
}

// Draws one object's drawn elements; the object's placement is worked out once for all of them.
struct Renderer::Painter final : GraphicVisitor {
  Renderer& r;
  // centre is in canvas units and scale keeps its sign, while w and h are sizes without sign. A
  // scale of -2 on a width of 100 gives w 200 and a horizontal flip.
  Vec2 centre, scale;
  float w = 0, h = 0, angle = 0;
  int flip = 0;

  Painter(Renderer& renderer, Object& o) : r(renderer) {
    Affine m = o.LocalToWorld();
    Rect local = o.LocalRect();
    scale = o.LossyScale();
    centre = m.Apply(local.Center());
    w = std::fabs(local.w * scale.x);
    h = std::fabs(local.h * scale.y);
    angle = -o.Rotation();  // SDL turns clockwise with y down
    flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  }

  void Visit(Image& img) override {
    if (img.sprite.empty() || w < 0.01f || h < 0.01f) return;
    Color c = img.DrawColor();
    if (c.a <= 0.001f) return;
    SpriteTexture st = r.cache_->Sprite(img.sprite.name, {w, h});
    if (!st.texture) return;
    float dw = w, dh = h;
    // Fits the whole sprite in the box and keeps it centred: 200 × 100 in 300 × 300 gives k 1.5
    // and 300 × 150.
    if (img.preserveAspect && st.size.x > 0 && st.size.y > 0) {
      float k = std::min(w / st.size.x, h / st.size.y);
      dw = st.size.x * k;
      dh = st.size.y * k;
    }
    DrawCmd cmd = Textured(st.texture, st.id, st.width, st.height, c, true);
    cmd.opaque = st.opaque;
    SDL_FPoint p = r.ToScreen(centre);
    SDL_FRect d{p.x - dw * r.box_.scale * 0.5f, p.y - dh * r.box_.scale * 0.5f, dw * r.box_.scale, dh * r.box_.scale};
    SDL_Rect src{0, 0, st.width, st.height};
    if (img.type == ImageType::Filled) {
      float f = img.FillAmount();
      if (img.fillMethod == FillMethod::Vertical) {
        // Keeps the bottom part: at f 0.25 a texture 80 high gives its last 20 rows, and d starts
        // three quarters of the way down.
        int sh = int(st.height * f);
        src = {0, st.height - sh, st.width, sh};
        d.y += d.h * (1 - f);
        d.h *= f;
      } else {
        // Any other fill method keeps the left part.
        src.w = int(st.width * f);
        d.w *= f;
      }
    }
    // The nine pieces are placed upright and unmirrored, so a turned or flipped sliced image is
    // drawn as one stretched picture.
    bool sliced = img.type == ImageType::Sliced && !st.border.IsZero() && std::fabs(angle) < 0.01f && !flip;
    if (r.batched_ && st.solid && std::fabs(angle) < 0.01f) {
      // One colour all over, however it is sliced or flipped: a filled rectangle, no texture to
      // sample (on GPU output only: software screenshots keep their exact pixels).
      r.Add(Fill(d, st.solidColor, cmd));
    } else if (sliced) {
      // Nine pieces: corners keep their size, edges and centre stretch.
      float px = st.width / std::max(st.size.x, 1.f), py = st.height / std::max(st.size.y, 1.f);
      // Borders are in the sprite's own units, and px and py turn them into texture pixels. A
      // sprite 200 wide held in a 100 pixel texture has px 0.5, so a border of 40 covers 20.
      float L = st.border.left, R = st.border.right, T = st.border.top, B = st.border.bottom;
      // Shrinks the corners when the box is narrower or lower than its borders: two borders of 40
      // in a width of 60 give k 0.75, corners of 30 and an empty centre, which the loop skips.
      float k = std::min({1.f, dw / std::max(L + R, 1.f), dh / std::max(T + B, 1.f)});
      float sx[4] = {0, L * px, st.width - R * px, float(st.width)};
      float sy[4] = {0, T * py, st.height - B * py, float(st.height)};
      // Neighbouring pieces take their common edge from the same entry, so they meet exactly
      // before any rounding.
      float dx[4] = {d.x, d.x + L * k * r.box_.scale, d.x + d.w - R * k * r.box_.scale, d.x + d.w};
      float dy[4] = {d.y, d.y + T * k * r.box_.scale, d.y + d.h - B * k * r.box_.scale, d.y + d.h};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          SDL_Rect s{int(sx[i]), int(sy[j]), int(sx[i + 1] - sx[i]), int(sy[j + 1] - sy[j])};
          SDL_FRect dd{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
          if (s.w <= 0 || s.h <= 0 || dd.w <= 0 || dd.h <= 0) continue;
          if (r.batched_ && i == 1 && j == 1 && st.centreSolid) {
            r.Add(Fill(dd, st.centreColor, cmd));
            continue;
          }
          cmd.src = s;
          cmd.dst = dd;
          r.Add(cmd);
        }
    } else {
      cmd.src = src;
      cmd.dst = d;
      cmd.angle = angle;
      cmd.flip = uint8_t(flip);
      r.Add(cmd);
    }
  }

  void Visit(RawImage& raw) override {
    if (raw.texture.empty() || w < 0.01f || h < 0.01f) return;
    Color c = raw.DrawColor();
    SpriteTexture st = r.cache_->Sprite(raw.texture.name);
    if (!st.texture) return;
    DrawCmd cmd = Textured(st.texture, st.id, st.width, st.height, c, true);
    cmd.opaque = st.opaque;
    cmd.angle = angle;
    cmd.flip = uint8_t(flip);
    SDL_FPoint p = r.ToScreen(centre);
    SDL_FRect d{p.x - w * r.box_.scale * 0.5f, p.y - h * r.box_.scale * 0.5f, w * r.box_.scale, h * r.box_.scale};
    // The uv rect may run past 1: draw the repeats it covers.
    Rect uv = raw.uvRect;
    if (uv.w <= 0 || uv.h <= 0) return;
    // Only the fraction matters to a repeating picture: 2.25 gives 0.25 and -0.25 gives 0.75.
    float u0 = uv.x - std::floor(uv.x);
    float cols = std::ceil(u0 + uv.w);
    // Each turn draws one repeat's visible part, eight at the most. With u0 0.25 and uv.w 1.5 the
    // parts run 0.25 to 1 and 1 to 1.75, each filling half of d.
    for (int ci = 0; ci < int(cols) && ci < 8; ++ci) {
      float a = std::max(u0, float(ci)), b = std::min(u0 + uv.w, float(ci + 1));
      if (b <= a) continue;
      // At least one texel wide, because a source width of 0 means the whole texture. Repeats run
      // across only, and the full height is used.
      SDL_Rect s{int((a - ci) * st.width), 0, std::max(1, int((b - a) * st.width)), st.height};
      cmd.src = s;
      cmd.dst = {d.x + (a - u0) / uv.w * d.w, d.y, (b - a) / uv.w * d.w, d.h};
      r.Add(cmd);
    }
  }

  void Visit(Text& txt) override {
    // Shrunk to nothing (a text waiting to pop in) it draws nothing, not a 1-pixel font.
    if (txt.text.empty() || w < 0.01f || h < 0.01f) return;
    Color c = txt.DrawColor();
    if (c.a <= 0.001f) return;
    // Laid out at the height's scale in the box as wide as that scale makes it; a narrower or
    // wider scale across (a card turning round, a squash) then squeezes the laid-out block.
    const float sy = std::fabs(scale.y), squeeze = std::fabs(scale.x) / sy;
    // Dividing by squeeze undoes the extra narrowing, so line breaks hold while a card turns: 200
    // units at scale 0.5 across and 1 up are laid out 200 wide, then drawn 100 wide. The size
    // check above rules out a zero scale, so neither division is by zero.
    Vec2 box{w * r.box_.scale / squeeze, h * r.box_.scale};
    TextStyle style = StyleForText(txt, box, r.box_.scale * sy);
    TextTexture t = r.cache_->Text(txt.text, style);
    if (!t.texture) return;
    Vec2 at = PlaceTextBlock({float(t.width), float(t.height)}, box, HAlign(txt.HorizontalAlign()),
                             VAlign(txt.VerticalAlign()));
    SDL_FPoint p = r.ToScreen(centre);
    // The block's lower-left corner sits `at` above the box's lower-left corner (y up).
    SDL_FRect d{p.x - box.x * 0.5f + at.x, p.y + box.y * 0.5f - at.y - t.height, float(t.width), float(t.height)};
    if (std::fabs(squeeze - 1) > 1e-4f) {
      // Squeezes towards the box's centre: a left edge 80 pixels from it at squeeze 0.5 ends up 40
      // away.
      d.x = p.x + (d.x - p.x) * squeeze;
      d.w *= squeeze;
    }
    DrawCmd cmd = Textured(t.texture, t.id, t.width, t.height, {1, 1, 1, c.a}, false);
    cmd.dst = d;
    // No flip is passed, so text under a negative scale is not mirrored.
    cmd.angle = angle;
    // Turns the block about the box's centre, not its own middle, so text aligned to one side
    // moves with its box.
    cmd.pivot = {p.x - d.x, p.y - d.y};
    cmd.hasPivot = true;
    r.Add(cmd);
  }
};

// An inactive object, or one due for destruction, hides its whole subtree, while a disabled
// component is skipped alone. Children come after the object's own graphics and so lie over them.
void Renderer::DrawObject(Object& o) {
  if (!o.activeSelf() || o.destroyRequested()) return;
  // Built at the first graphic found, so objects that only group others skip the placement work.
  std::optional<Painter> painter;
  for (auto& comp : o.Components()) {
    if (!comp->enabled() || !comp->Alive()) continue;
    Graphic* g = comp->AsGraphic();
    if (!g) continue;
    if (!painter) painter.emplace(*this, o);
    g->Accept(*painter);
  }
  for (auto& ch : o.Children()) DrawObject(*ch);
}

}  // namespace qx
