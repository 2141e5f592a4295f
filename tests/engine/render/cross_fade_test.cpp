// Between screens the old picture fades out over the new one (drawing only), then goes away.
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

// Draws a 1080 x 1920 canvas onto a 108 x 192 surface, a tenth of its size. The software renderer
// writes straight into `screen`, so Middle() can read a pixel as soon as Frame() returns.
class CrossFadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::StartSdlVideo()) << SDL_GetError();
    screen = NewRgbaSurface(108, 192);
    sdl = SDL_CreateSoftwareRenderer(screen.get());
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    renderer = std::make_unique<Renderer>(sdl);
  }
  void TearDown() override {
    // The Renderer was built on `sdl`, so it goes first. TearDown also runs when SetUp stopped
    // early, hence the null check.
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
  }
  // One recorded frame of a single colour, with the fade (if any) over it.
  bool Frame(Color c, float dt) {
    renderer->BeginFrame();
    renderer->FillCanvasRect({0, 0, 1080, 1920}, c);
    // Added after the fill, because the old picture has to lie over the new one.
    renderer->AddCrossFade(dt);
    return renderer->DrawIfChanged();
  }
  SDL_Color Middle() { return PixelAt(screen.get(), 54, 96); }

  SurfacePtr screen;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
};

TEST_F(CrossFadeTest, TheOldScreenFadesOverTheNewOneThenIsGone) {
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  ASSERT_TRUE(Frame(red, 1 / 60.f));
  ASSERT_TRUE(renderer->StartCrossFade(0.2f));
  ASSERT_TRUE(Frame(blue, 0.1f));
  SDL_Color first = Middle();
  EXPECT_GT(first.r, 200) << "the first frame of the new screen is still the old one";
  ASSERT_TRUE(Frame(blue, 0.05f));
  SDL_Color half = Middle();
  EXPECT_LT(half.r, first.r);
  EXPECT_GT(half.b, 60);
  EXPECT_GT(half.r, 60);
  // These three steps and the one before them add up to the whole 0.2 s, so the fade is over even
  // if the 0.1 of its first frame does not count.
  for (int i = 0; i < 3; ++i) Frame(blue, 0.05f);
  EXPECT_FALSE(renderer->CrossFading());
  SDL_Color settled = Middle();
  EXPECT_EQ(settled.r, 0);
  EXPECT_EQ(settled.b, 255);
  EXPECT_FALSE(Frame(blue, 0.05f)) << "a still screen is not drawn again once the fade is over";
}

TEST_F(CrossFadeTest, NothingToFadeBeforeTheFirstFrame) {
  EXPECT_FALSE(renderer->StartCrossFade(0.2f));
  EXPECT_FALSE(renderer->CrossFading());
}

}  // namespace
}  // namespace qx
