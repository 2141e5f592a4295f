/*
 * Draws and measures strings with TextRaster using font files from the assets folder, then checks
 * the pixels, the block's size and line count, and the error text. Most tests go through two
 * helpers: one builds a style, the other renders and records a failure. Font paths are set through
 * static calls and outlive a test, so a test that points them at a missing file puts a working
 * path back before it ends. Two tests watch the process's file descriptors, because drawing must
 * neither keep files open nor remember a failed open. The fonts are closed once, after the last
 * test.
 */
#include "engine/render/text_raster.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/assets.h"
#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

// A wrap of 0 sets no width limit, so text breaks only at its own newlines.
TextStyle Style(float size = 48, float wrap = 0, HAlign align = HAlign::Left) {
  TextStyle s;
  s.size = size;
  s.wrapWidth = wrap;
  s.align = align;
  return s;
}

// A failure is recorded but does not stop the calling test, and the surface may then be null.
// Tests that read pixels depend on the draw having worked.
SurfacePtr Render(const std::string& text, const TextStyle& style, TextMetrics* metrics = nullptr) {
  SurfacePtr out;
  std::string error;
  EXPECT_TRUE(TextRaster::Render(text, style, out, error, metrics)) << error;
  return out;
}

// Leftmost and rightmost columns with ink in rows [top, bottom).
std::pair<int, int> InkColumns(SDL_Surface* s, int top, int bottom) {
  // The start values lie outside the surface on opposite sides, so rows without ink return lo >
  // hi. The test for an empty line relies on that. The alpha threshold of 64 leaves out faint edge
  // pixels.
  int lo = s->w, hi = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < s->w; ++x) {
      if (PixelAt(s, x, y).a > 64) lo = std::min(lo, x), hi = std::max(hi, x);
    }
  }
  return {lo, hi};
}

// The predicate is a plain function pointer, so a lambda passed here cannot capture anything. Its
// result adds 0 or 1 to the count.
int CountPixels(SDL_Surface* s, bool (*pred)(SDL_Color)) {
  int n = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) n += pred(PixelAt(s, x, y));
  }
  return n;
}

TEST(TextRaster, TurkishTextDrawsInTheRequestedColour) {
  TextStyle style = Style();
  style.color = {1, 0, 0, 1};
  TextMetrics m;
  SurfacePtr s = Render("ğüşıöçİ ĞÜŞIÖÇ", style, &m);
  ASSERT_TRUE(s);
  EXPECT_GT(m.width, 200);
  EXPECT_EQ(m.lines, 1);
  EXPECT_EQ(s->w, m.width);
  EXPECT_EQ(s->h, m.lineHeight);
  // Antialiased edges have partial alpha and are not counted; only pixels fully inside a stroke
  // must be exactly the requested red.
  EXPECT_GT(CountPixels(s.get(), [](SDL_Color c) { return c.a == 255 && c.r == 255 && c.g == 0 && c.b == 0; }), 100);
}

TEST(TextRaster, TurkishLettersAreRealGlyphsNotMissingBoxes) {
  // Each accented letter advances like its base letter; a missing-glyph box or a byte read as
  // Latin-1 would not.
  for (auto [turkish, base] : {std::pair{"ğ", "g"},
                               {"ü", "u"},
                               {"ş", "s"},
                               {"ı", "i"},
                               {"ö", "o"},
                               {"ç", "c"},
                               {"İ", "I"},
                               {"Ğ", "G"},
                               {"Ş", "S"}}) {
    TextMetrics a, b;
    std::string error;
    ASSERT_TRUE(TextRaster::Measure(turkish, Style(), a, error)) << error;
    ASSERT_TRUE(TextRaster::Measure(base, Style(), b, error)) << error;
    EXPECT_EQ(a.width, b.width) << turkish;
  }
}

// The text mixes words with emoji and is wrapped at 300, so measuring and drawing have to agree on
// glyph widths, emoji widths and line breaks together.
TEST(TextRaster, MeasureMatchesTheRenderedBlock) {
  TextMetrics measured, drawn;
  std::string error;
  const std::string text = "Bir elma 🍎 iki elma 🍎🍎, üç elma";
  ASSERT_TRUE(TextRaster::Measure(text, Style(40, 300), measured, error)) << error;
  SurfacePtr s = Render(text, Style(40, 300), &drawn);
  EXPECT_EQ(measured.width, drawn.width);
  EXPECT_EQ(measured.height, drawn.height);
  EXPECT_EQ(measured.lines, drawn.lines);
  EXPECT_EQ(s->w, drawn.width);
}

TEST(TextRaster, NarrowerWrapMakesMoreLinesNoneWiderThanTheWrap) {
  const std::string text = "Hangi hayvan en hızlı koşar? İpucu: şaşırtıcı olabilir, öğren!";
  // Each narrower wrap must give strictly more lines than the one before. Starting from 0 only
  // asks the widest wrap for at least one line.
  int previous = 0;
  for (float wrap : {4000.0f, 800.0f, 400.0f, 200.0f}) {
    TextMetrics m;
    std::string error;
    ASSERT_TRUE(TextRaster::Measure(text, Style(48, wrap), m, error)) << error;
    EXPECT_GT(m.lines, previous) << "wrap " << wrap;
    EXPECT_LE(m.width, wrap);
    EXPECT_EQ(m.height, m.lines * m.lineHeight);
    previous = m.lines;
  }
}

TEST(TextRaster, ExplicitLineBreaksMakeLines) {
  TextMetrics m;
  SurfacePtr s = Render("bir\niki\n\nüç", Style(), &m);
  EXPECT_EQ(m.lines, 4);
  EXPECT_EQ(s->h, 4 * m.lineHeight);
  // The empty line is the third, so its ink would be in rows 2 * lineHeight up to, but not
  // including, 3 * lineHeight.
  auto [lo, hi] = InkColumns(s.get(), 2 * m.lineHeight, 3 * m.lineHeight);
  EXPECT_GT(lo, hi) << "the empty line has no ink";
}

TEST(TextRaster, EmojiInsideTextKeepTheirColoursAndTheLineHeight) {
  TextMetrics plain, mixed;
  // The two spaces are the ones that surround the apple in the other string, so the difference in
  // width is the apple's alone. With a line height of 64, for example, it would be 64 * 136 / 128
  // = 68 pixels.
  SurfacePtr without = Render("Elma  ve", Style(), &plain);
  SurfacePtr with = Render("Elma 🍎 ve", Style(), &mixed);
  ASSERT_TRUE(with);
  // The 136x128 strike is scaled to the line height.
  EXPECT_NEAR(mixed.width - plain.width, mixed.lineHeight * 136.0 / 128.0, 3);
  EXPECT_EQ(mixed.height, plain.height);
  auto red = [](SDL_Color c) { return c.a > 200 && c.r > 200 && c.g < 100 && c.b < 100; };
  EXPECT_GT(CountPixels(with.get(), red), 200) << "a red apple in white text";
  EXPECT_EQ(CountPixels(without.get(), red), 0);
}

TEST(TextRaster, ColourAlphaFadesTextAndEmojiAlike) {
  TextStyle style = Style();
  style.color = {1, 1, 1, 0.5f};
  SurfacePtr s = Render("Ab 🍎", style);
  int maxAlpha = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) maxAlpha = std::max<int>(maxAlpha, PixelAt(s.get(), x, y).a);
  }
  // Half of 255 is 127.5, hence 128 give or take 1. The maximum runs over letters and apple
  // together, so either one ignoring the alpha would raise it towards 255.
  EXPECT_NEAR(maxAlpha, 128, 1);
}

struct AlignCase {
  HAlign align;
  double where;  // the short line's centre as a fraction of the block width
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << "align " << int(c.align); }

class TextAlignment : public testing::TestWithParam<AlignCase> {};

// With no wrap, the row of W's sets the block's width and the narrow "ii" moves within it. Only
// the second line's rows are searched for ink. The expected centres are 0.03 and 0.97, not 0 and
// 1, because "ii" has some width of its own.
TEST_P(TextAlignment, PlacesEachLineWithinTheBlock) {
  TextMetrics m;
  SurfacePtr s = Render("WWWWWWWWWW\nii", Style(48, 0, GetParam().align), &m);
  auto [lo, hi] = InkColumns(s.get(), m.lineHeight, 2 * m.lineHeight);
  EXPECT_NEAR((lo + hi) / 2.0 / s->w, GetParam().where, 0.06);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment,
                         testing::Values(AlignCase{HAlign::Left, 0.03}, AlignCase{HAlign::Center, 0.5},
                                         AlignCase{HAlign::Right, 0.97}));

// Success with a null surface is the normal result for empty text, so a caller has to check the
// surface as well as the return value.
TEST(TextRaster, EmptyTextDrawsNothingWithoutError) {
  SurfacePtr out;
  std::string error;
  TextMetrics m;
  EXPECT_TRUE(TextRaster::Render("", Style(), out, error, &m));
  EXPECT_FALSE(out);
  EXPECT_EQ(m.width, 0);
  EXPECT_TRUE(error.empty());
}

TEST(TextRaster, MissingFontIsAnErrorNamingTheFile) {
  TextRaster::SetFontPaths({"/nonexistent/fonts/regular.ttf", "", ""});
  SurfacePtr out;
  std::string error;
  EXPECT_FALSE(TextRaster::Render("merhaba", Style(), out, error));
  EXPECT_NE(error.find("/nonexistent/fonts/regular.ttf"), std::string::npos) << error;
  TextStyle bold = Style();
  bold.font = TextFont::Bold;
  EXPECT_TRUE(TextRaster::Render("merhaba", bold, out, error)) << "the other fonts still work";
  // The paths are shared by the whole process, and later tests draw with the regular font.
  TextRaster::SetFontPaths({Assets::DefaultPath("fonts/regular.ttf"), "", ""});
  EXPECT_TRUE(TextRaster::Render("merhaba", Style(), out, error)) << error;
}

// A missing emoji font is tolerated inside running text, but a request for a single emoji has
// nothing else to draw and must report the file.
TEST(TextRaster, MissingEmojiFontLeavesTextWorkingAndEmojiSpritesFailing) {
  TextRaster::SetFontPaths({"", "", "/nonexistent/fonts/emoji.ttf"});
  SurfacePtr out;
  std::string error;
  EXPECT_TRUE(TextRaster::Render("elma 🍎", Style(), out, error)) << error;
  EXPECT_FALSE(TextRaster::RenderEmoji("🍎", out, error));
  EXPECT_NE(error.find("/nonexistent/fonts/emoji.ttf"), std::string::npos) << error;
  TextRaster::SetFontPaths({"", "", Assets::DefaultPath("fonts/emoji.ttf")});
  EXPECT_TRUE(TextRaster::RenderEmoji("🍎", out, error)) << error;
}

long OpenFiles() {
  namespace fs = std::filesystem;
  // Listing the directory takes a descriptor too. It is included in both counts, so it cancels out
  // when they are subtracted.
  return long(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST(TextRaster, DrawingAtEverySizeKeepsFewFilesOpen) {
  TextRaster::SetFontPaths({Assets::DefaultPath("fonts/regular.ttf"), Assets::DefaultPath("fonts/bold.ttf"), ""});
  SurfacePtr out;
  std::string error;
  ASSERT_TRUE(TextRaster::Render("elma 🍎", Style(), out, error)) << error;  // the emoji font: one file
  // The bold font has not been drawn since the paths were set, so even one file left open for it
  // in the loop would raise the count.
  const long before = OpenFiles();
  for (int px = 6; px <= 160; ++px) {
    TextStyle style = Style(float(px));
    // Odd sizes use bold and even ones regular, which spreads the 155 sizes over both fonts.
    style.font = px % 2 ? TextFont::Bold : TextFont::Regular;
    ASSERT_TRUE(TextRaster::Render("Next gift in 23:59:59", style, out, error)) << px << ": " << error;
  }
  EXPECT_LE(OpenFiles() - before, 0) << "every size drawn kept its own file open";
}

TEST(TextRaster, AFontThatFailedForWantOfFilesOpensOnceFilesAreFree) {
  // The failing draw below has to open the regular font itself; a copy still loaded from an
  // earlier test would draw without needing a file.
  TextRaster::SetFontPaths({Assets::DefaultPath("fonts/regular.ttf"), Assets::DefaultPath("fonts/bold.ttf"), ""});
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit full = saved;
  // A new file takes the lowest free number, and none may reach the limit: this leaves none.
  const int lowestFree = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  // If descriptors 0 to 9 are in use, the probe got 10, and a limit of 10 allows numbers only up
  // to 9. Only the soft limit is lowered, so the process may raise it again without privileges.
  full.rlim_cur = rlim_t(lowestFree);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &full), 0);
  SurfacePtr out;
  std::string error;
  const bool drawn = TextRaster::Render("merhaba", Style(31), out, error);
  // The limit goes back before the checks, so nothing after this point runs short of descriptors.
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_FALSE(drawn) << "no file could be opened";
  EXPECT_NE(error.find("regular.ttf"), std::string::npos) << error;
  error.clear();
  // Same text, same size: the earlier failure must not have been remembered.
  EXPECT_TRUE(TextRaster::Render("merhaba", Style(31), out, error)) << error;
}

struct PlaceCase {
  HAlign h;
  VAlign v;
  Vec2 at;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << "h " << int(c.h) << ", v " << int(c.v); }

class TextPlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(TextPlacement, PutsTheBlockInTheBoxYUp) {
  // A 100x40 block in a 300x200 box leaves 200 across and 160 up to share out. The result is the
  // block's lower left corner with y pointing up, so top left gives (0, 160), the middle (100, 80)
  // and bottom right (200, 0).
  EXPECT_EQ(PlaceTextBlock({100, 40}, {300, 200}, GetParam().h, GetParam().v), GetParam().at);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextPlacement,
                         testing::Values(PlaceCase{HAlign::Left, VAlign::Top, {0, 160}},
                                         PlaceCase{HAlign::Center, VAlign::Middle, {100, 80}},
                                         PlaceCase{HAlign::Right, VAlign::Bottom, {200, 0}}));

// Fonts close before the leak checker looks.
class CloseFontsAtExit : public testing::Environment {
 public:
  void TearDown() override { TextRaster::Shutdown(); }
};
// The variable exists so that registration runs during static initialisation, before the tests
// start. GoogleTest takes ownership of the environment and deletes it.
testing::Environment* const kCloseFonts = testing::AddGlobalTestEnvironment(new CloseFontsAtExit);

}  // namespace
}  // namespace qx
