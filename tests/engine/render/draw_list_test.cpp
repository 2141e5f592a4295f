#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

// An untextured fill. It is marked opaque only at alpha 255, and that mark is what lets it act as
// a cover in the culling test.
DrawCmd Rect(float x, float y, float w, float h, uint8_t a = 255) {
  DrawCmd c;
  c.dst = {x, y, w, h};
  c.a = a;
  c.opaque = a == 255;
  return c;
}

TEST(DrawListTest, AddKeepsOnlyWhatCanBeSeen) {
  struct Case {
    const char* name;
    DrawCmd cmd;
    bool kept;
  };
  DrawCmd turned = Rect(-60, 10, 50, 10);  // left of the output, but turned it reaches in
  turned.angle = 90;
  turned.pivot = {55, 5};
  turned.hasPivot = true;
  // The output is 100 x 100, so its pixels run from 0 to 99 and a rectangle starting at 100 shows
  // none of them. A negative start is not enough to be dropped: 20 x 20 at (-10, -10) still shows
  // 10 x 10 pixels.
  const Case cases[] = {
      {"inside", Rect(10, 10, 20, 20), true},
      {"partly outside", Rect(-10, -10, 20, 20), true},
      {"fully transparent", Rect(10, 10, 20, 20, 0), false},
      {"zero width", Rect(10, 10, 0, 20), false},
      {"right of the output", Rect(100, 10, 20, 20), false},
      {"just below the output", Rect(10, 100, 20, 20), false},
      {"outside but turned into view", turned, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.Begin(100, 100);
    list.Add(c.cmd);
    EXPECT_EQ(list.commands().size(), c.kept ? 1u : 0u);
  }
}

TEST(DrawListTest, AnOpaqueCoverHidesOnlyWhatLiesUnderIt) {
  const SDL_FRect area{0, 0, 100, 100};
  // Returns how many commands survive, with the order of `cmds` as the painting order: a cover can
  // only hide what was added before it.
  auto culled = [&](std::vector<DrawCmd> cmds) {
    DrawList list;
    list.Begin(100, 100);
    for (auto& c : cmds) list.Add(c);
    list.CullHidden(area);
    return list.commands().size();
  };
  DrawCmd cover = Rect(0, 0, 100, 100);
  DrawCmd turnedCover = cover;
  turnedCover.angle = 10;
  // Four go in and two stay: the cover and the rectangle painted after it. In the checks below two
  // go in, so the same count of 2 means that nothing was culled.
  EXPECT_EQ(culled({Rect(10, 10, 5, 5), Rect(20, 20, 5, 5), cover, Rect(30, 30, 5, 5)}), 2u) << "under: gone";
  EXPECT_EQ(culled({Rect(10, 10, 5, 5), Rect(0, 0, 100, 100, 200)}), 2u) << "translucent cover";
  EXPECT_EQ(culled({Rect(10, 10, 5, 5), Rect(0, 0, 100, 99.f)}), 2u) << "cover a pixel short";
  EXPECT_EQ(culled({Rect(10, 10, 5, 5), turnedCover}), 2u) << "turned cover";
  // This cover is opaque and fills the area, but the rectangle spans x from -10 to 10, so half of
  // it is not under the cover and it has to stay.
  EXPECT_EQ(culled({Rect(-10, 10, 20, 5), cover}), 2u) << "reaching out of the area";
}

// Geometry batches must put every picture where one copy per picture would.
TEST(DrawListTest, BatchedDrawingMatchesOneCallPerPicture) {
  ASSERT_TRUE(test::StartSdlVideo()) << SDL_GetError();
  SurfacePtr a = NewRgbaSurface(120, 120), b = NewRgbaSurface(120, 120);
  SDL_Renderer* ra = SDL_CreateSoftwareRenderer(a.get());
  SDL_Renderer* rb = SDL_CreateSoftwareRenderer(b.get());
  ASSERT_TRUE(ra && rb) << SDL_GetError();
  // A texture with four coloured quadrants, so a wrong source rectangle or flip shows.
  SurfacePtr pic = NewRgbaSurface(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      uint8_t* p = static_cast<uint8_t*>(pic->pixels) + y * pic->pitch + x * 4;
      // Gives white at the top left, green at the top right, red at the bottom left and blue at
      // the bottom right. No two quadrants match, so any flip changes the picture.
      p[0] = x < 8 ? 255 : 0, p[1] = y < 8 ? 255 : 0, p[2] = (x < 8) == (y < 8) ? 255 : 0, p[3] = 255;
    }
  // An SDL texture belongs to the renderer that made it, so each side needs its own copy of the
  // same pixels.
  SDL_Texture* ta = SDL_CreateTextureFromSurface(ra, pic.get());
  SDL_Texture* tb = SDL_CreateTextureFromSurface(rb, pic.get());
  // Builds the same commands for either texture, which leaves the way of submitting as the only
  // difference between the two surfaces.
  auto list = [&](SDL_Texture* t) {
    DrawList l;
    l.Begin(120, 120);
    l.Add(Rect(0, 0, 120, 120));
    DrawCmd fill = Rect(5, 5, 30, 20, 128);
    fill.r = 200;
    l.Add(fill);
    DrawCmd solid = Rect(60, 90, 30, 20);  // opaque: drawn unblended when batched
    solid.g = 90;
    l.Add(solid);
    DrawCmd whole;
    whole.texture = t;
    whole.textureW = whole.textureH = 16;
    whole.dst = {40, 5, 32, 32};
    l.Add(whole);
    DrawCmd part = whole;  // the top half (white, green), flipped, tinted and half transparent
    part.src = {0, 0, 16, 8};
    part.dst = {80, 5, 32, 32};
    part.flip = SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    part.g = 128;
    part.a = 180;
    l.Add(part);
    // Copied from `whole` and not from `part`, so it carries no flip, tint or alpha; 8 x 8 source
    // pixels are drawn three times as large.
    DrawCmd corner = whole;  // the bottom-right quadrant alone: blue
    corner.src = {8, 8, 8, 8};
    corner.dst = {5, 90, 24, 24};
    l.Add(corner);
    DrawCmd turned = whole;
    turned.dst = {40, 60, 48, 24};
    turned.angle = 30;
    l.Add(turned);
    return l;
  };
  // The flag chooses the path: false makes one call per picture, true draws geometry batches.
  list(ta).Submit(ra, false);
  list(tb).Submit(rb, true);
  // A pixel counts when a channel is more than 40 levels off. Fewer than 14400 / 50 = 288 may
  // differ, half of the 24 x 24 = 576 pixels of the smallest picture.
  int bad = test::PixelsDiffering(a.get(), b.get(), 40);
  // Edges may land a pixel apart between the two rasterisers; the pictures may not.
  EXPECT_LT(bad, 120 * 120 / 50) << bad << " pixels differ";
  // Destroying a renderer also frees its textures, so `ta` and `tb` need no call of their own. The
  // surfaces must outlive the renderers that draw into them.
  SDL_DestroyRenderer(ra);
  SDL_DestroyRenderer(rb);
}

// Pieces of a sliced picture placed at a scale below 1 meet at fractions of a pixel: drawn as SDL
// places them, a column between two of them can stay empty; on whole pixels they meet.
TEST(DrawListTest, OnWholePixelsPiecesThatMeetLeaveNoGap) {
  ASSERT_TRUE(test::StartSdlVideo()) << SDL_GetError();
  SurfacePtr white = NewRgbaSurface(4, 4);
  SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
  // Draws three touching pieces in a row and returns how many pixel columns between the outer
  // edges stayed empty.
  auto gaps = [&](bool wholePixels, float left, float width, float scale) {
    SurfacePtr out = NewRgbaSurface(64, 8);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(out.get());
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, white.get());
    DrawList l;
    l.Begin(64, 8);
    // Three pieces side by side, as a nine-slice row is laid out: edges at left + k * width * scale.
    for (int k = 0; k < 3; ++k) {
      DrawCmd c;
      c.texture = t;
      c.textureW = c.textureH = 4;
      // With left 3.3, width 12.7 and scale 0.46875 a piece is about 5.95 wide, so the edges fall
      // near 3.3, 9.25, 15.21 and 21.16, none of them on a whole pixel.
      c.dst = {left + k * width * scale, 0, width * scale, 8};
      l.Add(c);
    }
    l.Submit(r, false, nullptr, wholePixels);
    int empty = 0;
    const float end = left + 3 * width * scale;
    // Looks only at columns wholly inside the row, since the outer edges may cover theirs in part:
    // for 3.3 to 21.16 these are columns 4 to 20. One pixel of row 4 stands for its column, and
    // alpha 0 means no piece reached it.
    for (int x = int(std::ceil(left)); x + 1 <= int(end); ++x)
      empty += static_cast<uint8_t*>(out->pixels)[4 * out->pitch + x * 4 + 3] == 0;
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    return empty;
  };
  struct Case {
    float left, width, scale;
  };
  // The last case already has its edges on whole pixels (0, 16, 32, 48), so it checks that
  // snapping does no harm there.
  const Case cases[] = {{3.3f, 12.7f, 0.46875f}, {1.5f, 9.f, 0.5f}, {2.9f, 10.3f, 0.75f}, {0.f, 16.f, 1.f}};
  int gapsAsPlaced = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    EXPECT_EQ(gaps(true, c.left, c.width, c.scale), 0);
    // Summed over the cases, because not every placement has to show a gap; one that does is
    // enough to prove the whole-pixel check means something.
    gapsAsPlaced += gaps(false, c.left, c.width, c.scale);
  }
  EXPECT_GT(gapsAsPlaced, 0) << "the cases no longer show the gap they guard against";
}

// A scene with a single dot, drawn through Renderer. Each test changes the dot between frames and
// looks at whether, or where, it is drawn.
class ChangedFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::StartSdlVideo()) << SDL_GetError();
    target_ = NewRgbaSurface(108, 192);
    sdl_ = SDL_CreateSoftwareRenderer(target_.get());
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    std::string error;
    ASSERT_TRUE(manifest_.LoadText(R"({"dot": {"shape": "circle", "size": [64, 64]}})", "test.json", ".", error))
        << error;
    renderer_ = std::make_unique<Renderer>(sdl_);
    // The renderer is handed the address of `manifest_`, so the manifest has to stay alive while
    // frames are drawn.
    renderer_->textures().SetManifest(&manifest_);
    engine_.ResetScene();
    dot_ = engine_.CreateObject("dot");
    dot_->rect.sizeDelta = {200, 200};
    dot_->AddComponent<Image>()->sprite = SpriteRef{"dot"};
  }
  void TearDown() override {
    // Released while the SDL renderer it was built on still exists.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
  }
  // Records the whole scene anew each time; the result tells whether the recorded frame was drawn
  // or found unchanged.
  bool Frame() {
    renderer_->BeginFrame();
    renderer_->AddScene(engine_);
    return renderer_->DrawIfChanged();
  }

  SurfacePtr target_;
  SDL_Renderer* sdl_ = nullptr;
  SpriteManifest manifest_;
  std::unique_ptr<Renderer> renderer_;
  Engine engine_;
  Object* dot_ = nullptr;
};

TEST_F(ChangedFrameTest, AStillSceneIsDrawnOnceAndEveryVisibleChangeAgain) {
  EXPECT_TRUE(Frame()) << "first frame";
  EXPECT_FALSE(Frame()) << "nothing changed";
  EXPECT_FALSE(Frame()) << "still nothing";
  dot_->rect.anchoredPosition = {10, 0};
  EXPECT_TRUE(Frame()) << "moved";
  EXPECT_FALSE(Frame());
  dot_->GetComponent<Image>()->color = {1, 0, 0, 1};
  EXPECT_TRUE(Frame()) << "tinted";
  dot_->SetActive(false);
  EXPECT_TRUE(Frame()) << "hidden";
  EXPECT_FALSE(Frame());
  dot_->SetActive(true);
  EXPECT_TRUE(Frame()) << "shown again";
  // The scene itself is the same as in the frame before, so the next draw can only come from this
  // call.
  renderer_->Invalidate();
  EXPECT_TRUE(Frame()) << "the output lost its picture";
  EXPECT_FALSE(Frame());
  // One for each frame expected to draw: first, moved, tinted, hidden, shown again and
  // invalidated. Skipped frames must not count.
  EXPECT_EQ(renderer_->FramesSubmitted(), 6);
}

// Something waiting to pop in sits at scale 0: it must leave no speck (a text once drew a 1-pixel
// font at any scale).
TEST_F(ChangedFrameTest, APictureOrTextAtScaleZeroDrawsNothing) {
  SurfacePtr big = NewRgbaSurface(1080, 1920);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(big.get());
  ASSERT_NE(sdl, nullptr) << SDL_GetError();
  {
    Renderer renderer(sdl);
    renderer.textures().SetManifest(&manifest_);
    Object* word = engine_.CreateObject("word");
    word->rect.sizeDelta = {400, 200};
    Text* text = word->AddComponent<Text>();
    text->text = "GGGG";
    text->fontSize = 120;
    auto drawn = [&](bool shown, Vec2 scale) {
      word->SetActive(shown);
      dot_->SetActive(shown);
      word->localScale = dot_->localScale = scale;
      renderer.Draw(engine_);
      SurfacePtr copy = NewRgbaSurface(1080, 1920);
      SDL_BlitSurface(big.get(), nullptr, copy.get(), nullptr);
      return copy;
    };
    SurfacePtr none = drawn(false, {1, 1});
    EXPECT_GT(test::PixelsDiffering(drawn(true, {1, 1}).get(), none.get(), 8), 0) << "the case shows nothing to hide";
    for (Vec2 zero : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
      SCOPED_TRACE(std::to_string(zero.x) + " x " + std::to_string(zero.y));
      EXPECT_EQ(test::PixelsDiffering(drawn(true, zero).get(), none.get(), 8), 0);
    }
    // Squeezed to half its width (half way through turning round) the text covers about half as
    // many pixels as at full width; the dot stays out of it, at scale 0.
    auto textAt = [&](Vec2 scale) {
      drawn(true, {0, 0});
      word->localScale = scale;
      renderer.Draw(engine_);
      return test::PixelsDiffering(big.get(), none.get(), 8);
    };
    const int whole = textAt({1, 1}), half = textAt({0.5f, 1});
    EXPECT_NEAR(double(half) / whole, 0.5, 0.15);
  }
  SDL_DestroyRenderer(sdl);
}

TEST_F(ChangedFrameTest, LetterboxBarsStayBlackUnderPicturesOffTheCanvas) {
  // A wide output: the 108 x 192 canvas sits in the middle of 324 x 192, bars on both sides.
  SurfacePtr wide = NewRgbaSurface(324, 192);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(wide.get());
  ASSERT_NE(sdl, nullptr) << SDL_GetError();
  {
    // The inner block ends this Renderer's life before its SDL renderer is destroyed below.
    Renderer renderer(sdl);
    renderer.textures().SetManifest(&manifest_);
    dot_->rect.sizeDelta = {600, 600};
    // At a tenth of canvas size the dot's centre lands at 162 - 70 = 92 and the dot spans x from
    // 62 to 122. The canvas starts at x = 108, so most of the dot lies in the bar and would show
    // there without clipping.
    dot_->rect.anchoredPosition = {-700, 0};  // a panel waiting left of the canvas, in the bar
    renderer.Draw(engine_);
    SDL_Color bar = PixelAt(wide.get(), 92, 96);  // under the dot's centre
    EXPECT_EQ(bar.r + bar.g + bar.b, 0) << "drawn into the bar";
    SDL_Color inside = PixelAt(wide.get(), 162, 96);
    EXPECT_GT(inside.r + inside.g + inside.b, 0) << "the canvas still shows its background";
  }
  SDL_DestroyRenderer(sdl);
}

}  // namespace
}  // namespace qx
