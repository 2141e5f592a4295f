/*
 * Checks that SaveScreenshot writes what the renderer currently draws to, be it a window or a
 * target texture, as a PNG of that size. Each picture test draws the same two-colour scene, saves
 * it, tears the renderer down and then reads the file back, so the checks rest on the file alone.
 * The last test covers the failures, which come back as false with a message in `error`.
 */
#include "engine/render/screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

// Alpha is compared exactly, because the saved picture has to be fully opaque.
void ExpectColour(SDL_Color got, SDL_Color want) {
  // Renderers differ by a few levels per channel.
  EXPECT_NEAR(got.r, want.r, 3);
  EXPECT_NEAR(got.g, want.g, 3);
  EXPECT_NEAR(got.b, want.b, 3);
  EXPECT_EQ(got.a, 255);
}

// Green background with a red square at (8, 8)-(24, 24).
void DrawScene(SDL_Renderer* r) {
  SDL_SetRenderDrawColor(r, 10, 200, 30, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
  SDL_Rect square{8, 8, 16, 16};
  SDL_RenderFillRect(r, &square);
}

// Converts to RGBA because the loaded format depends on the file. A function that returns a value
// cannot use ASSERT, so a failed load gives null and the callers assert on that.
SurfacePtr ReadBack(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  EXPECT_TRUE(loaded) << IMG_GetError();
  return loaded ? ToRgba(loaded.get()) : nullptr;
}

TEST(Screenshot, WindowPictureIsSavedAsPngWithItsSizeAndColours) {
  ASSERT_TRUE(test::StartSdlVideo()) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("shot", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  DrawScene(renderer);
  std::string path = test::ScratchDir("screenshot_window") + "/shot.png", error;
  // Saved before presenting: after SDL_RenderPresent the contents of the back buffer are no longer
  // defined.
  ASSERT_TRUE(SaveScreenshot(renderer, path, error)) << error;
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);

  SurfacePtr shot = ReadBack(path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 64);
  EXPECT_EQ(shot->h, 48);
  ExpectColour(PixelAt(shot.get(), 2, 40), {10, 200, 30, 255});
  // The middle of the square. In a picture saved upside down this row would hold row 47 - 16 = 31,
  // which is green.
  ExpectColour(PixelAt(shot.get(), 16, 16), {255, 0, 0, 255});
}

TEST(Screenshot, RenderTargetTextureIsWhatGetsSaved) {
  ASSERT_TRUE(test::StartSdlVideo()) << SDL_GetError();
  SurfacePtr screen = NewRgbaSurface(100, 100);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  // Its 40 x 30 differs from the 100 x 100 screen, so the size of the file shows which of the two
  // was read.
  SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 40, 30);
  ASSERT_NE(canvas, nullptr) << SDL_GetError();
  ASSERT_EQ(SDL_SetRenderTarget(renderer, canvas), 0) << SDL_GetError();
  DrawScene(renderer);
  std::string path = test::ScratchDir("screenshot_target") + "/shot.png", error;
  ASSERT_TRUE(SaveScreenshot(renderer, path, error)) << error;
  SDL_DestroyTexture(canvas);
  SDL_DestroyRenderer(renderer);

  SurfacePtr shot = ReadBack(path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 40);
  EXPECT_EQ(shot->h, 30);
  ExpectColour(PixelAt(shot.get(), 30, 2), {10, 200, 30, 255});
  ExpectColour(PixelAt(shot.get(), 10, 20), {255, 0, 0, 255});
}

TEST(Screenshot, UnwritablePathIsAnErrorNamingTheFile) {
  SurfacePtr screen = NewRgbaSurface(8, 8);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  std::string error;
  // The folder does not exist and is not created on the way, so writing must fail.
  EXPECT_FALSE(SaveScreenshot(renderer, "/nonexistent/folder/shot.png", error));
  EXPECT_NE(error.find("/nonexistent/folder/shot.png"), std::string::npos) << error;
  SDL_DestroyRenderer(renderer);
  // Without a renderer there is nothing to read, and this too is reported as a failure instead of
  // crashing.
  EXPECT_FALSE(SaveScreenshot(nullptr, "x.png", error));
}

}  // namespace
}  // namespace qx
