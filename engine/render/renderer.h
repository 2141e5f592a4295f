#pragma once
// Draws the scene tree with SDL_Renderer: parents under children, siblings in list order, the
// 1080 × 1920 canvas letterboxed into the output (black bars).
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/render/resample_atlas.h"
#include "engine/render/sprite_manifest.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/engine.h"

namespace qx {

class Text;

class Renderer {
 public:
  /// Reads the sprite manifest from the default asset folder.
  explicit Renderer(SDL_Renderer* renderer);
  /// Takes a manifest read elsewhere (at start-up, while the window opens); `error` is what reading it said.
  Renderer(SDL_Renderer* renderer, SpriteManifest manifest, const std::string& error);
  ~Renderer();
  /// Without an output yet (a null renderer), recording a frame prepares its pictures in memory for
  /// an output of this many pixels (see TextureCache); AttachOutput then gives the output.
  void SetPlannedOutputSize(int width, int height);
  void AttachOutput(SDL_Renderer* renderer);
  /// Ends a recorded frame without drawing it.
  void DiscardFrame() { recording_ = false; }
  /// Clears the output and draws the scene, then the persistent objects on top.
  void Draw(Engine& engine);

  /// A recorded frame: BeginFrame, AddScene and any overlay calls record draw commands; Submit
  /// draws them, or DrawIfChanged draws them only when they differ from what the output shows.
  /// Outside a recorded frame the overlay calls draw at once.
  void BeginFrame();
  void AddScene(Engine& engine);
  void Submit();
  /// Draws the recorded frame if it differs from the last one drawn (or after Invalidate); false
  /// when the output already shows it.
  bool DrawIfChanged();
  /// The recorded frame differs from the one on the output.
  bool FrameChanged() const;
  /// The output lost its picture (exposed, resized, renderer reset): the next frame is drawn, and
  /// still pictures are resampled again (a reset renderer loses what its target textures held).
  void Invalidate() {
    dirty_ = true;
    atlas_.Forget();
  }
  /// Cross-fade between screens (drawing only): keeps the picture the output shows now and lays it
  /// over the next frames with an alpha falling to 0 over `seconds`. Call before recording the
  /// new screen's first frame. False (and no fade) when the output cannot keep a picture.
  bool StartCrossFade(float seconds);
  /// Adds the fading picture over the recorded frame; `dt` is the real time since the last frame.
  void AddCrossFade(float dt);
  bool CrossFading() const { return fade_ != nullptr; }
  /// GPU output: runs of pictures go as batched geometry (see DrawList::Submit), and pictures
  /// of one colour (or their nine-slice centres) as filled rectangles; pictures that stay put are
  /// resampled once and then copied pixel for pixel (see ResampleAtlas).
  void SetBatched(bool on) { batched_ = on; }
  /// Batched output: still pictures are resampled once into an atlas and copied from it pixel for
  /// pixel (see ResampleAtlas). Worth it where the GPU is software; on by default.
  void SetResampling(bool on) { resample_ = on; }
  /// Unbatched output at any scale (a window drawn by the software renderer): pictures are placed
  /// on whole pixels, so the pieces of a sliced picture meet. Off by default: headless pictures
  /// stay exactly as SDL places them.
  void SetWholePixels(bool on) { wholePixels_ = on; }
  /// Frames drawn so far.
  long FramesSubmitted() const { return submitted_; }

  /// A line of text over everything, in canvas units (toasts, the help overlay).
  void DrawOverlayText(const std::string& text, Vec2 canvasCenter, float size, Color color, float wrapWidth = 0);
  /// An object tree that is not part of the scene (an overlay built by the platform), drawn over
  /// what was added so far as the scene's objects are.
  void AddOverlay(Object& root);
  /// A manifest sprite stretched over a canvas rectangle.
  void DrawCanvasSprite(const std::string& sprite, Rect canvas, Color tint = Color::White());
  /// A filled rectangle in canvas units.
  void FillCanvasRect(Rect r, Color c);
  /// Canvas → output pixels (y flipped).
  SDL_FRect ToScreen(Rect canvas) const;
  SDL_FPoint ToScreen(Vec2 canvas) const;
  float Scale() const { return box_.scale; }
  /// A sprite's own size in canvas units ((0, 0) for a name the manifest lacks).
  Vec2 NativeSize(const std::string& sprite);
  TextureCache& textures() { return *cache_; }
  const SpriteManifest& manifest() const { return manifest_; }
  /// How a text element is set in a box of `box` output pixels, `pixelsPerUnit` output pixels per
  /// canvas unit of its font size: its font, colour and alignment, wrapped at the box's width
  /// without breaking a word, its size shrunk to fit the box (best fit, down to kBestFitFloor of it).
  static TextStyle StyleForText(const Text& text, Vec2 box, float pixelsPerUnit);
  /// Background colour behind the scene (the bars stay black).
  Color background{0.98f, 0.96f, 0.90f, 1};

 private:
  struct Painter;
  void UpdateViewport();
  void DrawObject(Object& o);
  void Add(const DrawCmd& cmd);
  // The atlas still pictures are copied from, where the output resamples them.
  ResampleAtlas* Atlas() { return batched_ && resample_ ? &atlas_ : nullptr; }
  // Draws the culled frame on the current target.
  void SubmitDrawn();
  SDL_Renderer* sdl_;
  SpriteManifest manifest_;
  std::unique_ptr<TextureCache> cache_;
  Letterbox box_;
  int outW_ = int(kCanvasWidth), outH_ = int(kCanvasHeight);
  int plannedW_ = int(kCanvasWidth), plannedH_ = int(kCanvasHeight);
  DrawList list_, shown_, drawn_;
  ResampleAtlas atlas_;                    // batched output only
  SDL_Texture* fade_ = nullptr;            // the old screen's picture while it fades
  std::vector<SDL_Texture*> fadeRetired_;  // freed once a frame without them is drawn
  float fadeLeft_ = 0, fadeTotal_ = 0;
  uint64_t fadeId_ = 0;
  bool recording_ = false, dirty_ = true, batched_ = false, resample_ = true, wholePixels_ = false;
  long submitted_ = 0;
};

}  // namespace qx
