/*
 * Checks how sprite definitions are read from JSON into a SpriteManifest and what is reported when
 * they are wrong. Text goes in through LoadText, Load or LoadAll, problems come back in an error
 * string, and the tests look at the result through Has, Find, Names and Size. A load that returns
 * false still keeps its good entries, so the failure tests look at the return value and the
 * message, and many also at which sprites are left. A table of bad entries covers the field rules
 * one by one, and separate tests cover entries that depend on each other, broken JSON, missing
 * files and manifests split over several files.
 */
#include "engine/render/sprite_manifest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

// "sprites.json" is only the label that error messages carry; no file of that name is opened here.
// baseDir is the folder that relative PNG paths are resolved against.
bool Parse(SpriteManifest& m, const std::string& text, std::string& error, const std::string& baseDir = ".") {
  return m.LoadText(text, "sprites.json", baseDir, error);
}

// Reads the real manifest through Assets::DefaultPath, so renaming or removing one of the sprites
// listed here fails the test even when the parser is right.
TEST(SpriteManifest, ShippedManifestLoadsWithTheSpritesTheGameUses) {
  SpriteManifest m;
  std::string error;
  ASSERT_TRUE(m.Load(Assets::DefaultPath("sprites.json"), error)) << error;
  for (const char* name :
       {"white", "circle", "rounded_card", "star", "tick", "cross", "coin", "apple", "button_green"}) {
    EXPECT_TRUE(m.Has(name)) << name;
  }
  EXPECT_EQ(m.Find("white")->size, Vec2(1, 1));
  std::vector<std::string> names = m.Names();
  EXPECT_EQ(names.size(), m.Size());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(SpriteManifest, ParsesEveryKindWithItsFields) {
  std::string dir = test::ScratchDir("manifest_kinds");
  // The picture must exist before the text is parsed, because an entry whose PNG is missing is
  // rejected at load.
  test::WriteTwoColourPng(dir + "/pic.png", 4, 2, {255, 0, 0, 255}, {0, 0, 255, 255});
  SpriteManifest m;
  std::string error;
  ASSERT_TRUE(Parse(m, R"({
    "card": {"shape": "rounded", "size": [200, 100], "radius": 24, "fill": "#ff000080", "outline": "#00ff00",
             "outlineWidth": 3, "border": [30, 30, 30, 30], "pivot": [0.5, 0]},
    "tri": {"shape": "polygon", "size": [10, 10], "points": [[0, 0], [10, 0], [5, 10]]},
    "apple": {"emoji": "🍎"},
    "small_apple": {"emoji": "🍎", "size": [64, 64]},
    "pic": {"png": "pic.png"},
    "combo": {"size": [200, 100], "layers": [{"sprite": "card"}, {"emoji": "🪙", "offset": [10, -5], "scale": 0.5}]}
  })",
                    error, dir))
      << error;

  const SpriteDef* card = m.Find("card");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->kind, SpriteKind::Shape);
  EXPECT_EQ(card->shape.type, ShapeType::Rounded);
  EXPECT_EQ(card->size, Vec2(200, 100));
  EXPECT_EQ(card->shape.radius, 24);
  // The last two hex digits are alpha: 0x80 is 128, giving 128 / 255 = 0.502. The tolerance is
  // tight enough to tell that from 0.5. The outline colour has no alpha digits and so comes out
  // fully opaque.
  EXPECT_NEAR(card->shape.fill.a, 128 / 255.0f, 1e-4);
  EXPECT_EQ(card->shape.outline, (Color{0, 1, 0, 1}));
  EXPECT_EQ(card->shape.outlineWidth, 3);
  EXPECT_EQ(card->border.left, 30);
  EXPECT_EQ(card->pivot, Vec2(0.5f, 0));

  EXPECT_EQ(m.Find("tri")->shape.points.size(), 3u);
  EXPECT_EQ(m.Find("tri")->shape.points[2], Vec2(5, 10));
  // An emoji without a size takes the size of the font's own bitmaps; one with a size keeps what
  // the entry says.
  EXPECT_EQ(m.Find("apple")->size, kEmojiStrikeSize);
  EXPECT_EQ(m.Find("small_apple")->size, Vec2(64, 64));
  EXPECT_EQ(m.Find("pic")->pngPath, dir + "/pic.png");
  // A PNG without a size is stored as 0 x 0, meaning the picture's own size, which is taken from
  // the file when the sprite is drawn. Code that reads size from a definition has to allow for
  // this.
  EXPECT_EQ(m.Find("pic")->size, Vec2(0, 0));

  const SpriteDef* combo = m.Find("combo");
  // This has to be an ASSERT, since the lines below index both layers. A layer either names
  // another sprite or carries a whole definition of its own, and either form can have an offset
  // and a scale.
  ASSERT_EQ(combo->layers.size(), 2u);
  EXPECT_EQ(combo->layers[0].sprite, "card");
  EXPECT_EQ(combo->layers[1].def.kind, SpriteKind::Emoji);
  EXPECT_EQ(combo->layers[1].offset, Vec2(10, -5));
  EXPECT_EQ(combo->layers[1].scale, 0.5f);
}

// Only a width above zero is required, not a certain number. With a width of zero the outline
// colour would have no ring to show in.
TEST(SpriteManifest, OutlineWithoutWidthGetsADefaultWidth) {
  SpriteManifest m;
  std::string error;
  ASSERT_TRUE(Parse(m, R"({"ring": {"shape": "circle", "size": [10, 10], "outline": "#000000"}})", error)) << error;
  EXPECT_GT(m.Find("ring")->shape.outlineWidth, 0);
}

struct BadEntry {
  const char* what;
  const char* json;   // the value of sprite "bad"
  const char* field;  // expected in the error as field 'F' ("" for errors about the whole entry)
};

void PrintTo(const BadEntry& c, std::ostream* os) { *os << c.what; }

class SpriteManifestBadEntry : public testing::TestWithParam<BadEntry> {};

// Each case is placed after a valid sprite "ok", which proves that one bad entry does not take its
// neighbours down. Some cases also use "ok" as a layer, so it must stay valid and keep its name.
TEST_P(SpriteManifestBadEntry, IsAnErrorNamingFileSpriteAndField) {
  const BadEntry& c = GetParam();
  SpriteManifest m;
  std::string error;
  std::string text = std::string(R"({"ok": {"shape": "rect", "size": [4, 4]}, "bad": )") + c.json + "}";
  EXPECT_FALSE(Parse(m, text, error)) << c.what;
  EXPECT_NE(error.find("sprites.json: sprite 'bad'"), std::string::npos) << c.what << ": " << error;
  // An empty field string marks an error about the entry as a whole, such as one with no kind or
  // with two, where there is no single field to name.
  if (*c.field) {
    EXPECT_NE(error.find(std::string("field '") + c.field + "'"), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_FALSE(m.Has("bad"));
  EXPECT_TRUE(m.Has("ok")) << "good entries stay loaded";
}

// Nested problems are named by a path with indexes from 0, so the second point is points[1] and a
// colour in the first layer is layers[0].fill. The wide border fails because 3 + 3 = 6 exceeds the
// sprite's 4. Unknown fields are errors too, and case counts: "outlinewidth" is not outlineWidth.
// A new rule in the parser needs a row here.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteManifestBadEntry,
    testing::Values(
        BadEntry{"not an object", R"("circle")", ""}, BadEntry{"no kind", R"({"size": [4, 4]})", ""},
        BadEntry{"two kinds", R"({"emoji": "🍎", "png": "a.png"})", ""},
        BadEntry{"unknown shape", R"({"shape": "hexagon", "size": [4, 4]})", "shape"},
        BadEntry{"shape without size", R"({"shape": "circle"})", "size"},
        BadEntry{"negative size", R"({"shape": "rect", "size": [4, -1]})", "size"},
        BadEntry{"size of one number", R"({"shape": "rect", "size": [4]})", "size"},
        BadEntry{"huge size", R"({"shape": "rect", "size": [100000, 4]})", "size"},
        BadEntry{"bad fill colour", R"({"shape": "rect", "size": [4, 4], "fill": "#12345"})", "fill"},
        BadEntry{"colour by name", R"({"shape": "rect", "size": [4, 4], "outline": "red"})", "outline"},
        BadEntry{"negative outline width", R"({"shape": "rect", "size": [4, 4], "outlineWidth": -2})", "outlineWidth"},
        BadEntry{"rounded without radius", R"({"shape": "rounded", "size": [4, 4]})", "radius"},
        BadEntry{"polygon of two points", R"({"shape": "polygon", "size": [4, 4], "points": [[0, 0], [1, 1]]})",
                 "points"},
        BadEntry{"polygon point of one number",
                 R"({"shape": "polygon", "size": [4, 4], "points": [[0, 0], [1], [2, 2]]})", "points[1]"},
        BadEntry{"misspelt field", R"({"shape": "rect", "size": [4, 4], "outlinewidth": 2})", "outlinewidth"},
        BadEntry{"shape field on an emoji", R"({"emoji": "🍎", "fill": "#ffffff"})", "fill"},
        BadEntry{"border wider than the sprite", R"({"shape": "rect", "size": [4, 4], "border": [3, 0, 3, 0]})",
                 "border"},
        BadEntry{"border of three numbers", R"({"shape": "rect", "size": [4, 4], "border": [1, 1, 1]})", "border"},
        BadEntry{"pivot not a pair", R"({"shape": "rect", "size": [4, 4], "pivot": 0.5})", "pivot"},
        BadEntry{"empty emoji", R"({"emoji": ""})", "emoji"},
        BadEntry{"png file missing", R"({"png": "nowhere/missing.png"})", "png"},
        BadEntry{"layers without size", R"({"layers": [{"sprite": "ok"}]})", "size"},
        BadEntry{"empty layers", R"({"size": [4, 4], "layers": []})", "layers"},
        BadEntry{"layer of unknown sprite", R"({"size": [4, 4], "layers": [{"sprite": "nope"}]})", "layers[0].sprite"},
        BadEntry{"layer with zero scale",
                 R"({"size": [4, 4], "layers": [{"sprite": "ok"}, {"sprite": "ok", "scale": 0}]})", "layers[1].scale"},
        BadEntry{"inline layer with a bad colour",
                 R"({"size": [4, 4], "layers": [{"shape": "rect", "size": [4, 4], "fill": "#xyz"}]})",
                 "layers[0].fill"},
        BadEntry{"layer with a sprite and a kind", R"({"size": [4, 4], "layers": [{"sprite": "ok", "emoji": "🍎"}]})",
                 "layers[0].sprite"},
        BadEntry{"layer containing itself", R"({"size": [4, 4], "layers": [{"sprite": "bad"}]})", "layers[0].sprite"}),
    [](const testing::TestParamInfo<BadEntry>& info) {
      std::string name;
      // GoogleTest accepts only letters, digits and underscores in parameter names, so "no kind"
      // becomes "no_kind". Two descriptions that differ only in punctuation would clash, as names
      // must be unique within a suite. The cast is needed because isalnum is undefined for
      // negative char values.
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// One load has to report every fault instead of stopping at the first. "a" lacks a size and "b"
// uses a colour name. "uses_a" is well formed itself but is dropped, with its own message, because
// the sprite it is built on failed.
TEST(SpriteManifest, ReportsEveryBadEntryAndDropsSpritesBuiltOnThem) {
  SpriteManifest m;
  std::string error;
  EXPECT_FALSE(Parse(m, R"({
    "a": {"shape": "circle"},
    "b": {"shape": "rect", "size": [1, 1], "fill": "blue"},
    "uses_a": {"size": [4, 4], "layers": [{"sprite": "a"}]},
    "fine": {"shape": "rect", "size": [1, 1]}
  })",
                     error));
  EXPECT_NE(error.find("sprite 'a'"), std::string::npos) << error;
  EXPECT_NE(error.find("sprite 'b'"), std::string::npos) << error;
  EXPECT_NE(error.find("sprite 'uses_a': field 'layers[0].sprite': sprite 'a' has errors"), std::string::npos) << error;
  EXPECT_EQ(m.Names(), std::vector<std::string>{"fine"});
}

// "y" points back to "x" from its second layer, after an inline one, so the search has to go
// through all layers. Neither sprite can be drawn without the other, so both are dropped.
TEST(SpriteManifest, LayerCycleIsAnError) {
  SpriteManifest m;
  std::string error;
  EXPECT_FALSE(Parse(m, R"({
    "x": {"size": [4, 4], "layers": [{"sprite": "y"}]},
    "y": {"size": [4, 4], "layers": [{"shape": "rect", "size": [1, 1]}, {"sprite": "x"}]}
  })",
                     error));
  EXPECT_NE(error.find("cycle"), std::string::npos) << error;
  EXPECT_FALSE(m.Has("x"));
  EXPECT_FALSE(m.Has("y"));
}

TEST(SpriteManifest, JsonSyntaxErrorNamesFileAndLine) {
  SpriteManifest m;
  std::string error;
  EXPECT_FALSE(Parse(m, "{\n  \"a\": {\"shape\": \"rect\",,}\n}", error));
  EXPECT_NE(error.find("sprites.json: line 2"), std::string::npos) << error;
}

TEST(SpriteManifest, MissingFileIsAnErrorNamingIt) {
  SpriteManifest m;
  std::string error;
  EXPECT_FALSE(m.Load("/nonexistent/sprites.json", error));
  EXPECT_NE(error.find("/nonexistent/sprites.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace qx

namespace qx {
namespace {

// LoadAll reads a main file and then the files of a folder into one shared set of names. The
// second half adds a part file that defines "white" again, which must be refused with the later
// file, menus.json, named as the one at fault.
TEST(SpriteManifestFiles, LoadAllMergesPartFilesAndRejectsANameDefinedTwice) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder. Clearing
  // it first removes what an aborted run with the same id may have left.
  fs::path dir = fs::temp_directory_path() / ("qx_manifest_parts_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "sprites");
  // Each stream is a temporary that closes at the end of its statement, so the text is on disk
  // before LoadAll reads it.
  std::ofstream(dir / "sprites.json") << R"({"white": {"shape": "rect", "size": [1, 1]}})";
  std::ofstream(dir / "sprites" / "levels.json") << R"({"lv_dot": {"shape": "circle", "size": [8, 8]}})";
  SpriteManifest m;
  std::string error;
  ASSERT_TRUE(m.LoadAll((dir / "sprites.json").string(), (dir / "sprites").string(), error)) << error;
  EXPECT_TRUE(m.Has("white"));
  EXPECT_TRUE(m.Has("lv_dot"));

  std::ofstream(dir / "sprites" / "menus.json") << R"({"white": {"shape": "circle", "size": [8, 8]}})";
  EXPECT_FALSE(m.LoadAll((dir / "sprites.json").string(), (dir / "sprites").string(), error));
  EXPECT_NE(error.find("menus.json: sprite 'white': already defined in"), std::string::npos) << error;
  EXPECT_TRUE(m.Has("lv_dot")) << "the good entries stay loaded";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qx
