/*
 * Checks the pixels RasterizeSprite produces for each kind of sprite: emoji, layered, PNG and,
 * through the shipped manifest, whatever else the game defines. Manifest turns JSON text into
 * definitions and Draw looks one up and rasterises it, both recording a test failure if that goes
 * wrong. Tests that expect an error therefore call RasterizeSprite directly and read its message.
 */
#include "engine/render/sprite_raster.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/assets.h"
#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

// EXPECT is used because the ASSERT macros return without a value and do not compile in a function
// that returns one. After a failure the test goes on with whatever was loaded.
SpriteManifest Manifest(const std::string& text, const std::string& baseDir = ".") {
  SpriteManifest m;
  std::string error;
  EXPECT_TRUE(m.LoadText(text, "test.json", baseDir, error)) << error;
  return m;
}

SurfacePtr Draw(const SpriteManifest& m, const std::string& name, float scale = 1) {
  std::string error;
  const SpriteDef* def = m.Find(name);
  if (!def) {
    ADD_FAILURE() << "no sprite " << name;
    return nullptr;
  }
  // The manifest is passed along with the definition because layers refer to other sprites by
  // name.
  SurfacePtr s = RasterizeSprite(*def, m, error, scale);
  EXPECT_TRUE(s) << error;
  return s;
}

// Opaque, and red and green or green and blue more than 60 apart. White, black and grey have equal
// channels and fail, so a glyph drawn in one neutral colour does not count as a colour picture.
bool IsColourful(SDL_Color c) { return c.a == 255 && (std::abs(c.r - c.g) > 60 || std::abs(c.g - c.b) > 60); }

TEST(SpriteRaster, EmojiIsAColourPictureAtStrikeSize) {
  SpriteManifest m = Manifest(R"({"apple": {"emoji": "🍎"}})");
  SurfacePtr s = Draw(m, "apple");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 136);
  EXPECT_EQ(s->h, 128);
  EXPECT_EQ(PixelAt(s.get(), 0, 0).a, 0);
  EXPECT_TRUE(IsColourful(PixelAt(s.get(), s->w / 2, s->h / 2)));
  // 30% of the 136 x 128 strike is about 5222 pixels, enough to rule out a nearly empty glyph.
  EXPECT_GT(test::CoveredArea(s.get()), 136 * 128 * 0.3);
}

// The smaller ratio decides: 64 / 136 = 0.47 against 64 / 128 = 0.5, so the height becomes 128 *
// 0.47, about 60. Stretching to the full box would leave no clear rows.
TEST(SpriteRaster, EmojiWithASizeFitsItWithoutDistortion) {
  SpriteManifest m = Manifest(R"({"coin": {"emoji": "🪙", "size": [64, 64]}})");
  SurfacePtr s = Draw(m, "coin");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 64);
  EXPECT_EQ(s->h, 64);
  // The 136x128 strike fits as 64x60: two empty rows above and below.
  for (int x = 0; x < 64; ++x) EXPECT_EQ(PixelAt(s.get(), x, 0).a, 0);
  EXPECT_TRUE(IsColourful(PixelAt(s.get(), 32, 32)));
}

TEST(SpriteRaster, EmojiMissingFromTheFontIsAnErrorNamingTheSprite) {
  // The manifest accepts this text as an emoji; that the font has no picture for it comes out only
  // when it is drawn.
  SpriteManifest m = Manifest(R"({"letter": {"emoji": "q"}})");
  std::string error;
  EXPECT_FALSE(RasterizeSprite(*m.Find("letter"), m, error));
  EXPECT_NE(error.find("sprite 'letter'"), std::string::npos) << error;
}

TEST(SpriteRaster, LayersAreCentredMovedYUpAndDrawnInOrder) {
  SpriteManifest m = Manifest(R"({
    "red": {"shape": "rect", "size": [100, 100], "fill": "#ff0000"},
    "combo": {"size": [100, 100], "layers": [
      {"sprite": "red"},
      {"shape": "rect", "size": [20, 20], "fill": "#0000ff", "offset": [30, 30]},
      {"sprite": "red", "scale": 0.1}
    ]}
  })");
  SurfacePtr s = Draw(m, "combo");
  ASSERT_TRUE(s);
  // Offsets run from the centre with y up, so [30, 30] in a 100 x 100 box puts the blue centre at
  // column 80, row 20. With y down it would cover (80, 80), which the next line expects to be red.
  EXPECT_EQ(PixelAt(s.get(), 80, 20).b, 255) << "blue square up and to the right";
  EXPECT_EQ(PixelAt(s.get(), 80, 80).r, 255) << "red elsewhere";
  EXPECT_EQ(PixelAt(s.get(), 20, 20).r, 255);
  EXPECT_EQ(PixelAt(s.get(), 50, 50).r, 255) << "the small red square on top in the middle";
}

TEST(SpriteRaster, LayerScaleShrinksTheReferencedSprite) {
  SpriteManifest m = Manifest(R"({
    "dot": {"shape": "rect", "size": [40, 40]},
    "small": {"size": [40, 40], "layers": [{"sprite": "dot", "scale": 0.5}]}
  })");
  SurfacePtr s = Draw(m, "small");
  // Half of 40 is 20, centred, so the square covers 10 to 30 both ways: (5, 5) lies outside it and
  // (20, 20) inside.
  EXPECT_NEAR(test::CoveredArea(s.get()), 20 * 20, 1);
  EXPECT_EQ(PixelAt(s.get(), 5, 5).a, 0);
  EXPECT_EQ(PixelAt(s.get(), 20, 20).a, 255);
}

TEST(SpriteRaster, PngLoadsAtItsSizeOrStretchesToTheGivenSize) {
  std::string dir = test::ScratchDir("png_sprite");
  test::WriteTwoColourPng(dir + "/two.png", 4, 2, {255, 0, 0, 255}, {0, 0, 255, 255});
  // Unlike an emoji, a PNG with a size is stretched freely: 4 x 2 becomes 40 x 10, ten times as
  // wide but five times as high. The colours then meet at column 20, so columns 2 and 37 are well
  // away from any blending there.
  SpriteManifest m = Manifest(R"({"native": {"png": "two.png"}, "big": {"png": "two.png", "size": [40, 10]}})", dir);
  SurfacePtr native = Draw(m, "native");
  ASSERT_TRUE(native);
  EXPECT_EQ(native->w, 4);
  EXPECT_EQ(native->h, 2);
  EXPECT_EQ(PixelAt(native.get(), 0, 0).r, 255);
  EXPECT_EQ(PixelAt(native.get(), 3, 1).b, 255);
  SurfacePtr big = Draw(m, "big");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->w, 40);
  EXPECT_EQ(big->h, 10);
  EXPECT_EQ(PixelAt(big.get(), 2, 5).r, 255);
  EXPECT_EQ(PixelAt(big.get(), 37, 5).b, 255);
}

TEST(SpriteRaster, PngGoneSinceLoadingIsAnErrorNamingSpriteAndFile) {
  std::string dir = test::ScratchDir("png_gone");
  test::WriteTwoColourPng(dir + "/gone.png", 2, 2, {0, 0, 0, 255}, {0, 0, 0, 255});
  SpriteManifest m = Manifest(R"({"gone": {"png": "gone.png"}})", dir);
  // The file is removed only after loading, since the manifest itself rejects a missing PNG. This
  // works because the manifest keeps the path and the picture is read when drawn.
  std::filesystem::remove(dir + "/gone.png");
  std::string error;
  EXPECT_FALSE(RasterizeSprite(*m.Find("gone"), m, error));
  EXPECT_NE(error.find("sprite 'gone'"), std::string::npos) << error;
  EXPECT_NE(error.find("gone.png"), std::string::npos) << error;
}

TEST(SpriteRaster, EveryShippedSpriteDraws) {
  SpriteManifest m;
  std::string error;
  ASSERT_TRUE(m.Load(Assets::DefaultPath("sprites.json"), error)) << error;
  for (const std::string& name : m.Names()) {
    SurfacePtr s = RasterizeSprite(*m.Find(name), m, error);
    ASSERT_TRUE(s) << error;
    // A surface can be returned and still be blank, so at least a tenth of its area has to be
    // covered. A new sprite that is mostly empty would fail here.
    EXPECT_GT(test::CoveredArea(s.get()), 0.1 * s->w * s->h) << name;
  }
}

}  // namespace
}  // namespace qx
