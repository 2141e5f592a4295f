// Emoji whose vector picture comes as PNGs of a few sides (drawn at build time from an SVG the
// loader cannot draw): the smallest PNG at least as large as the picture is used, scaled into the
// box where an SVG would sit, and a PNG that cannot be read leaves the font's picture and a log line.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/sprite_raster.h"
#include "engine/render/text_raster.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// A PNG side x side: an opaque square of one colour, `inset` pixels clear around it.
void SaveSquare(const fs::path& path, int side, SDL_Color c, int inset = 0) {
  SurfacePtr s = NewRgbaSurface(side, side);
  ASSERT_TRUE(s) << SDL_GetError();
  SDL_Rect square{inset, inset, side - 2 * inset, side - 2 * inset};
  SDL_FillRect(s.get(), &square, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
  ASSERT_EQ(IMG_SavePNG(s.get(), path.string().c_str()), 0) << IMG_GetError();
}

constexpr SDL_Color kGreen{0, 200, 0, 255}, kBlue{0, 0, 220, 255};

class VectorEmojiPngTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::StartSdlVideo()) << SDL_GetError();
    // The font's pictures stay those of the build's asset folder.
    TextRaster::SetFontPaths({"", "", Assets::DefaultPath("fonts/emoji.ttf")});
    root_ = fs::temp_directory_path() / ("vector_emoji_png_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "emoji");
    const fs::path emoji = root_ / "emoji";
    // The star as a green 16 px and a blue 64 px PNG; names that are not "<code points>.<side>.png" are ignored.
    SaveSquare(emoji / "2B50.16.png", 16, kGreen);
    SaveSquare(emoji / "2B50.64.png", 64, kBlue);
    SaveSquare(emoji / "1F7E6.64.png", 64, kBlue, 16);
    std::ofstream(emoji / "1F7E5.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">)"
                                       << R"(<rect x="32" y="32" width="64" height="64" fill="#dc0000"/></svg>)";
    SaveSquare(emoji / "1F600.png", 16, kGreen);
    SaveSquare(emoji / "1F601.big.png", 16, kGreen);
    std::ofstream(emoji / "README.txt") << "not a picture";
    // Broken ones: not a PNG at all, a PNG cut short after its header, one that goes missing.
    std::ofstream(emoji / "1F418.64.png") << "this text file is not a PNG picture at all";
    SaveSquare(emoji / "1F419.64.png", 64, kBlue);
    SaveSquare(emoji / "1F41D.64.png", 64, kBlue);
    {
      std::ifstream in(emoji / "1F41D.64.png", std::ios::binary);
      std::vector<char> bytes(std::istreambuf_iterator<char>(in), {});
      std::ofstream(emoji / "1F41D.64.png", std::ios::binary | std::ios::trunc).write(bytes.data(), 40);
    }
    manifest_.SetVectorEmoji((root_ / "emoji").string(), nullptr);
    std::string error;
    ASSERT_TRUE(manifest_.LoadText(R"({
      "star": {"emoji": "⭐"},
      "wide": {"emoji": "⭐", "size": [100, 50]},
      "badge": {"size": [200, 200], "layers": [{"shape": "circle", "size": [200, 200]}, {"sprite": "star", "scale": 0.5}]},
      "elephant": {"emoji": "🐘"},
      "octopus": {"emoji": "🐙"},
      "bee": {"emoji": "🐝"},
      "grin": {"emoji": "😀"},
      "tile": {"emoji": "🟦"},
      "redTile": {"emoji": "🟥"}
    })",
                                   "test.json", ".", error))
        << error;
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  SpriteManifest manifest_;
};

TEST_F(VectorEmojiPngTest, TheSmallestPngAtLeastThePictureSideIsChosen) {
  struct Case {
    const char* emoji;
    int side;
    const char* file;
  } cases[] = {
      {"⭐", 0, "2B50.16.png"},
      {"⭐", 16, "2B50.16.png"},
      {"⭐", 17, "2B50.64.png"},
      {"⭐", 64, "2B50.64.png"},
      {"⭐", 512, "2B50.64.png"},
      {"😀", 16, ""},
      {"😁", 16, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.emoji) + " at " + std::to_string(c.side));
    EXPECT_EQ(fs::path(VectorEmojiPath(manifest_, c.emoji, c.side)).filename().string(), c.file);
  }
  EXPECT_TRUE(HasVectorEmoji(*manifest_.Find("star"), manifest_));
  EXPECT_TRUE(HasVectorEmoji(*manifest_.Find("badge"), manifest_));
  EXPECT_FALSE(HasVectorEmoji(*manifest_.Find("grin"), manifest_));
}

TEST_F(VectorEmojiPngTest, PictureIsScaledIntoItsBoxWhereAnSvgWouldSit) {
  struct Case {
    const char* sprite;
    float scale;
    int boxW, boxH;
    SDL_Rect picture;
    SDL_Color colour;
  } cases[] = {
      {"star", 0.125f, 17, 16, {0, 0, 16, 16}, kGreen},  // the 16 px PNG as it is
      {"star", 0.25f, 34, 32, {1, 0, 32, 32}, kBlue},    // the 64 px PNG scaled down
      {"star", 1, 136, 128, {4, 0, 128, 128}, kBlue},    // larger than any: the largest, scaled up
      {"wide", 1, 100, 50, {25, 0, 50, 50}, kBlue},      // an emoji with its own size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + " at " + std::to_string(c.scale));
    std::string error;
    SurfacePtr s = RasterizeSprite(*manifest_.Find(c.sprite), manifest_, error, c.scale);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->w, c.boxW);
    EXPECT_EQ(s->h, c.boxH);
    const SDL_Rect& r = c.picture;
    for (auto [x, y] : {std::pair{r.x, r.y},
                        {r.x + r.w - 1, r.y},
                        {r.x, r.y + r.h - 1},
                        {r.x + r.w - 1, r.y + r.h - 1},
                        {r.x + r.w / 2, r.y + r.h / 2}}) {
      SDL_Color p = PixelAt(s.get(), x, y);
      EXPECT_EQ(p.a, 255) << x << "," << y;
      EXPECT_NEAR(p.g, c.colour.g, 2) << x << "," << y;
      EXPECT_NEAR(p.b, c.colour.b, 2) << x << "," << y;
    }
    if (r.x > 0) {
      EXPECT_EQ(PixelAt(s.get(), r.x - 1, r.h / 2).a, 0);
      EXPECT_EQ(PixelAt(s.get(), r.x + r.w, r.h / 2).a, 0);
    }
  }
}

TEST_F(VectorEmojiPngTest, ClearPixelsAlongItsEdgeTakeItsColourSoScaledTexturesShowNoDarkFringe) {
  // A PNG and, for comparison, an SVG (whose loader does the same): each a square 2 px from the
  // left of the box, covering x 18..49.
  for (auto [sprite, colour] : {std::pair{"tile", kBlue}, {"redTile", SDL_Color{220, 0, 0, 255}}}) {
    SCOPED_TRACE(sprite);
    std::string error;
    SurfacePtr s = RasterizeSprite(*manifest_.Find(sprite), manifest_, error, 0.5f);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->w, 68);
    SDL_Color inside = PixelAt(s.get(), 18, 32), edge = PixelAt(s.get(), 17, 32), far = PixelAt(s.get(), 8, 32);
    EXPECT_EQ(inside.a, 255);
    EXPECT_EQ(edge.a, 0);
    EXPECT_NEAR(edge.r, colour.r, 2);
    EXPECT_NEAR(edge.b, colour.b, 2);
    EXPECT_EQ(far.a, 0);
  }
}

TEST_F(VectorEmojiPngTest, ShownLargerItIsDrawnAtTheCachesDetailSteps) {
  SurfacePtr target = NewRgbaSurface(64, 64);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    TextureCache cache(renderer, &manifest_);
    EXPECT_EQ(cache.Detail("star", {420, 396}), 4);
    EXPECT_EQ(cache.Detail("badge", {600, 600}), 4);
    EXPECT_EQ(cache.Detail("grin", {420, 396}), 1);
    SpriteTexture t = cache.Sprite("star", {420, 396});
    EXPECT_FALSE(t.placeholder);
    EXPECT_EQ(t.width, 544);
  }
  SDL_DestroyRenderer(renderer);
}

TEST_F(VectorEmojiPngTest, AnUnreadablePngLeavesTheFontsPictureAndNamesTheFile) {
  // Listed with the folder, then gone before it is drawn.
  ASSERT_FALSE(VectorEmojiPath(manifest_, "🐙", 64).empty());
  fs::remove(root_ / "emoji" / "1F419.64.png");
  std::vector<std::string> errors;
  int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors.push_back(line);
  });
  struct Case {
    const char* sprite;
    const char* file;
    const char* why;
  } cases[] = {
      {"elephant", "1F418.64.png", "not a PNG file"},
      {"octopus", "1F419.64.png", "cannot open"},
      {"bee", "1F41D.64.png", "cannot load"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    errors.clear();
    std::string error;
    SurfacePtr s = RasterizeSprite(*manifest_.Find(c.sprite), manifest_, error, 0.5f);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->w, 68);
    EXPECT_EQ(s->h, 64);
    // The font's picture: not the PNG's flat blue, and covering a fair part of the box.
    SDL_Color mid = PixelAt(s.get(), s->w / 2, s->h / 2);
    EXPECT_FALSE(mid.r == 0 && mid.g == 0 && mid.b == 220);
    EXPECT_GT(test::CoveredArea(s.get()), 68 * 64 * 0.2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("emoji font"), std::string::npos) << errors[0];
  }
  Log::RemoveSink(sink);
}

}  // namespace
}  // namespace qx
