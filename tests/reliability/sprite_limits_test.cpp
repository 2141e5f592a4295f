// Sprite manifests and pictures that used to crash start-up: long chains of layered sprites,
// layers nested inline without end, a PNG far too large to decode, layer scales that multiply.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/sprite_manifest.h"
#include "engine/render/sprite_raster.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// Builds sprite manifests as text and checks that loading and drawing refuse what exceeds their
// limits while the rest stays usable. Chain nests sprites by reference and Inline nests them in
// place; both start from the plain rectangle made by Shape. LoadText is where nesting is refused,
// whereas the size of pictures and of scaled layers is refused later, by RasterizeSprite, which
// returns null and puts the reason in a string.
std::string Shape(int size) {
  return R"({"shape": "rect", "size": [)" + std::to_string(size) + ", " + std::to_string(size) + "]}";
}

// Sprite "c<i>" layers "c<i-1>"; named so that the walk meets the top of the chain first.
std::string Chain(int length) {
  // Holds c0 to c(length - 1). Since c0 is itself a level, c15 is 16 levels deep and Chain(16) is
  // the longest that loads without an error.
  std::string out = "{\"c0\": " + Shape(8);
  for (int i = 1; i < length; ++i)
    out += ",\n\"c" + std::to_string(i) + "\": {\"layers\": [{\"sprite\": \"c" + std::to_string(i - 1) +
           "\"}], \"size\": [8, 8]}";
  return out + "}";
}

// Wraps the rectangle depth times, which makes depth + 1 levels: Inline(15) has the 16 that are
// allowed.
std::string Inline(int depth) {
  std::string sprite = Shape(8);
  for (int i = 0; i < depth; ++i) sprite = R"({"size": [8, 8], "layers": [)" + sprite + "]}";
  return "{\"deep\": " + sprite + "}";
}

TEST(SpriteLimits, LongLayerChainsAreCutAtTheDepthCap) {
  SpriteManifest m;
  std::string error;
  // A false result does not empty the manifest: sprites within the cap are kept, as the lookups of
  // c15 and c16 below show.
  EXPECT_FALSE(m.LoadText(Chain(20000), "sprites.json", ".", error));
  // Only the start of the name is matched, so the test does not depend on which sprite is reported
  // first.
  EXPECT_NE(error.find("sprites.json: sprite 'c"), std::string::npos) << error.substr(0, 300);
  EXPECT_NE(error.find("layers nest deeper than 16 levels"), std::string::npos) << error.substr(0, 300);
  EXPECT_NE(error.find("more errors"), std::string::npos);  // not twenty thousand lines
  ASSERT_NE(m.Find("c15"), nullptr);                        // sixteen levels: still drawn
  EXPECT_EQ(m.Find("c16"), nullptr);
  EXPECT_EQ(m.Find("c19999"), nullptr);
  std::string why;
  EXPECT_NE(RasterizeSprite(*m.Find("c15"), m, why), nullptr) << why;

  SpriteManifest ok;
  EXPECT_TRUE(ok.LoadText(Chain(16), "sprites.json", ".", error)) << error;
}

TEST(SpriteLimits, InlineLayersAreCapped) {
  struct Case {
    int depth;
    const char* says;
  } cases[] = {{8000, "nested deeper than 256 levels"}, {40, "layers nest deeper than 16 levels"}};
  for (auto& c : cases) {
    SpriteManifest m;
    std::string error;
    EXPECT_FALSE(m.LoadText(Inline(c.depth), "sprites.json", ".", error)) << c.depth;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.depth << ": " << error.substr(0, 300);
    EXPECT_EQ(m.Find("deep"), nullptr);
  }
  SpriteManifest m;
  std::string error;
  EXPECT_TRUE(m.LoadText(Inline(15), "sprites.json", ".", error)) << error;
}

TEST(SpriteLimits, AHugePngIsRefusedBeforeDecoding) {
  auto dir = fs::temp_directory_path() / ("qx-sprite-limits-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // A PNG header that claims 30000 x 30000 pixels, then rubbish.
  const unsigned char head[] = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1a, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                'R',  0,   0,   0x75, 0x30, 0,    0,    0x75, 0x30, 8, 6, 0,  0,   0};
  // Binary mode keeps the line-end bytes of the header as they are on every platform, and the
  // explicit size is needed because the array contains zeros.
  std::ofstream(dir / "huge.png", std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
  std::ofstream(dir / "text.png") << "not a picture at all, but long enough";
  SpriteManifest m;
  std::string error;
  // The manifest loads although neither picture can be used; each is refused only when its sprite
  // is drawn.
  ASSERT_TRUE(
      m.LoadText(R"({"huge": {"png": "huge.png"}, "text": {"png": "text.png"}})", "sprites.json", dir.string(), error))
      << error;
  for (auto [name, says] : {std::pair{"huge", "refused: 30000 x 30000 pixels; at most 4096 a side"},
                            std::pair{"text", "refused: not a PNG file"}}) {
    std::string why;
    EXPECT_EQ(RasterizeSprite(*m.Find(name), m, why), nullptr);
    EXPECT_NE(why.find(says), std::string::npos) << why;
    EXPECT_NE(why.find(".png"), std::string::npos) << why;
  }
  fs::remove_all(dir);
}

TEST(SpriteLimits, LayerScalesThatMultiplyPastAnyCanvasAreRefused) {
  SpriteManifest m;
  std::string error;
  // There is only one layer level here, so the manifest loads. The 100 pixel dot at scale 100
  // would be 10000 a side, past the 8192 in the message.
  ASSERT_TRUE(m.LoadText(R"({"dot": {"shape": "circle", "size": [100, 100]},
                             "big": {"size": [100, 100], "layers": [{"sprite": "dot", "scale": 100}]}})",
                         "sprites.json", ".", error))
      << error;
  std::string why;
  EXPECT_EQ(RasterizeSprite(*m.Find("big"), m, why), nullptr);
  EXPECT_NE(why.find("drawn larger than 8192 pixels a side"), std::string::npos) << why;
}

}  // namespace
}  // namespace qx
