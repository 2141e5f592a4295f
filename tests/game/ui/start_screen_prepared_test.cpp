// The start screen is loaded, started and its pictures drawn into memory while the window opens:
// the first frame must look exactly like one drawn the plain way, and nothing prepared stays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/app.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/surface_ops.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

struct FirstFrame {
  std::string sceneAfterInit;
  size_t preparedAfterInit = 0, preparedAfterFrame = 0;
  SurfacePtr pixels;
};

FirstFrame DrawFirstFrame(bool withSetupHook) {
  const fs::path data =
      fs::temp_directory_path() / ("qx_prepared_" + std::to_string(::getpid()) + (withSetupHook ? "_hook" : "_plain"));
  fs::remove_all(data);
  // A setup hook makes the start scene wait for Start(): the plain way, nothing prepared.
  AppOptions options;
  if (withSetupHook) options.setup = [](App&) {};
  options.headless = true;
  options.dataFolder = data.string();
  FirstFrame out;
  {
    App app(options);
    std::string error;
    EXPECT_TRUE(app.Init(error)) << error;
    out.sceneAfterInit = app.engine().ActiveSceneName();
    out.preparedAfterInit = app.renderer().textures().PreparedCount();
    EXPECT_TRUE(app.Start());
    app.Step();
    app.Render();
    out.preparedAfterFrame = app.renderer().textures().PreparedCount();
    out.pixels = ReadRenderPixels(app.sdlRenderer(), error);
    EXPECT_TRUE(out.pixels) << error;
  }
  fs::remove_all(data);
  return out;
}

TEST(StartScreenPrepared, FirstFrameIsTheSameAsOneDrawnThePlainWay) {
  FirstFrame prepared = DrawFirstFrame(false);
  FirstFrame plain = DrawFirstFrame(true);
  EXPECT_EQ(prepared.sceneAfterInit, "StartScreen") << "loaded while the window opened";
  EXPECT_GT(prepared.preparedAfterInit, 5u);
  EXPECT_EQ(prepared.preparedAfterFrame, 0u);
  EXPECT_EQ(plain.sceneAfterInit, "");
  EXPECT_EQ(plain.preparedAfterInit, 0u);
  ASSERT_TRUE(prepared.pixels && plain.pixels);
  ASSERT_EQ(prepared.pixels->w, plain.pixels->w);
  ASSERT_EQ(prepared.pixels->h, plain.pixels->h);
  int differing = 0;
  for (int y = 0; y < plain.pixels->h; ++y) {
    for (int x = 0; x < plain.pixels->w; ++x) {
      SDL_Color a = PixelAt(prepared.pixels.get(), x, y), b = PixelAt(plain.pixels.get(), x, y);
      differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace qx
