// Emoji with a vector picture are drawn from it at the size they are shown: found by their code
// points, sharp at 4x, and drawn at a few fixed detail steps only where the picture needs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/assets.h"
#include "engine/render/sprite_raster.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

class VectorEmojiTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::StartSdlVideo()) << SDL_GetError();
    root_ = fs::temp_directory_path() / ("vector_emoji_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "emoji");
    // A red disc; the bed is stored without its presentation selector, as the vector set does.
    const char* disc =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128"><circle cx="64" cy="64" r="60" fill="#e53935"/></svg>)";
    std::ofstream(root_ / "emoji" / "2B50.svg") << disc;
    std::ofstream(root_ / "emoji" / "1F6CF.svg") << disc;
    manifest_.SetVectorEmoji((root_ / "emoji").string(), nullptr);
    std::string error;
    ASSERT_TRUE(manifest_.LoadText(R"({
      "star": {"emoji": "⭐"},
      "bed": {"emoji": "🛏️"},
      "elephant": {"emoji": "🐘"},
      "badge": {"size": [200, 200], "layers": [{"shape": "circle", "size": [200, 200]}, {"sprite": "star", "scale": 0.5}]},
      "disc": {"shape": "circle", "size": [128, 128]},
      "card": {"emoji": "⭐", "size": [136, 128], "border": [20, 20, 20, 20]}
    })",
                                   "test.json", ".", error))
        << error;
    target_ = NewRgbaSurface(64, 64);
    renderer_ = SDL_CreateSoftwareRenderer(target_.get());
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    cache_ = std::make_unique<TextureCache>(renderer_, &manifest_);
  }
  void TearDown() override {
    cache_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    fs::remove_all(root_);
  }

  fs::path root_;
  SpriteManifest manifest_;
  SurfacePtr target_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> cache_;
};

TEST_F(VectorEmojiTest, PictureIsFoundByItsCodePointsWithOrWithoutTheSelector) {
  EXPECT_EQ(fs::path(VectorEmojiPath(manifest_, "⭐")).filename(), "2B50.svg");
  EXPECT_EQ(fs::path(VectorEmojiPath(manifest_, "🛏️")).filename(), "1F6CF.svg");
  EXPECT_EQ(VectorEmojiPath(manifest_, "🐘"), "");
  EXPECT_TRUE(HasVectorEmoji(*manifest_.Find("badge"), manifest_));
  EXPECT_FALSE(HasVectorEmoji(*manifest_.Find("elephant"), manifest_));
}

TEST_F(VectorEmojiTest, DrawingAtManySizesLeavesNoFileOpen) {
  auto openFiles = [] { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()); };
  std::string error;
  ASSERT_TRUE(RasterizeSprite(*manifest_.Find("star"), manifest_, error, 1)) << error;
  const auto before = openFiles();
  for (int step = 1; step <= 40; ++step)
    ASSERT_TRUE(RasterizeSprite(*manifest_.Find("star"), manifest_, error, 0.1f * float(step))) << error;
  EXPECT_EQ(openFiles(), before);
}

TEST_F(VectorEmojiTest, DrawnFourTimesLargerItsEdgeStaysSharp) {
  std::string error;
  SurfacePtr big = RasterizeSprite(*manifest_.Find("star"), manifest_, error, 4);
  ASSERT_TRUE(big) << error;
  EXPECT_EQ(big->w, 544);
  EXPECT_EQ(big->h, 512);
  // Across the middle row the disc goes from clear to solid within a couple of pixels, as a
  // picture drawn at this size does (a 4x enlarged strike would blur over about eight).
  int soft = 0;
  for (int x = 0; x < big->w; ++x) {
    Uint8 a = PixelAt(big.get(), x, big->h / 2).a;
    soft += a > 8 && a < 247;
  }
  EXPECT_EQ(PixelAt(big.get(), big->w / 2, big->h / 2).a, 255);
  EXPECT_EQ(PixelAt(big.get(), 4, big->h / 2).a, 0);
  EXPECT_LE(soft, 6);
}

TEST_F(VectorEmojiTest, DetailStepsFollowTheShownSizeOnlyForVectorPictures) {
  struct Case {
    const char* sprite;
    Vec2 drawn;
    int detail;
  } cases[] = {
      {"star", {136, 128}, 1},   {"star", {140, 130}, 1},    {"star", {200, 190}, 2},     {"star", {420, 396}, 4},
      {"star", {2000, 2000}, 4}, {"badge", {600, 600}, 4},   {"elephant", {420, 396}, 1}, {"disc", {1000, 1000}, 1},
      {"card", {600, 600}, 1},   {"missing", {600, 600}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    EXPECT_EQ(cache_->Detail(c.sprite, c.drawn), c.detail);
    SpriteTexture t = cache_->Sprite(c.sprite, c.drawn);
    if (!t.placeholder) {
      EXPECT_EQ(t.width, int(std::lround(manifest_.Find(c.sprite)->size.x * c.detail)));
    }
  }
  // Each step is drawn once and kept.
  EXPECT_EQ(cache_->Sprite("star", {420, 396}).id, cache_->Sprite("star", {500, 500}).id);
}

}  // namespace
}  // namespace qx
