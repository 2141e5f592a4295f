// Words that fit: wrapping only between words, and a label too big for its box drawn smaller.
#include <gtest/gtest.h>

#include "engine/render/text_layout.h"
#include "engine/render/text_raster.h"

namespace qx {
namespace {

// One unit per character.
float CharCount(std::string_view s) { return float(SplitClusters(DecodeUtf8(s)).size()); }

struct WordCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

TEST(BestFit, WrappingAtWordsNeverBreaksAWord) {
  const WordCase cases[] = {
      {"TAMAM", 4, {"TAMAM"}},
      {"Günlük hediye", 6, {"Günlük", "hediye"}},
      {"ab abcdefgh c", 4, {"ab", "abcdefgh", "c"}},
      {"one two three", 7, {"one two", "three"}},
      {"first\nsecond line", 6, {"first", "second", "line"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BreakLinesAtWords(c.text, c.width, CharCount), c.lines);
  }
  EXPECT_EQ(WidestWord("a bcd\nefghij  k", CharCount), 6);
  EXPECT_EQ(WidestWord("", CharCount), 0);
}

TextStyle Bold(float size, float wrap) {
  TextStyle s;
  s.font = TextFont::Bold;
  s.size = size;
  s.wrapWidth = wrap;
  s.keepWords = true;
  return s;
}

TEST(BestFit, ALabelWhoseLongestWordDoesNotFitShrinksUntilItDoes) {
  // A word too wide for a digit pad's button at its authored size.
  TextStyle style = Bold(64, 230);
  float size = TextRaster::FitSize("Tamam", style, 230, 120, 20);
  EXPECT_LT(size, 64);
  EXPECT_GE(size, 20);
  TextLines laid;
  std::string error;
  style.size = size;
  ASSERT_TRUE(TextRaster::Lines("Tamam", style, laid, error)) << error;
  EXPECT_EQ(laid.lines, std::vector<std::string>{"Tamam"});
  EXPECT_LE(laid.widths[0], 230);
  // One size smaller than needed would not be the best fit.
  style.size = size + 2;
  ASSERT_TRUE(TextRaster::Lines("Tamam", style, laid, error));
  EXPECT_GT(float(laid.widths[0]), 230 - 2 * kFitMargin * (size + 2));
}

TEST(BestFit, AFittingTextKeepsItsSizeAndTheFloorHolds) {
  EXPECT_EQ(TextRaster::FitSize("OK", Bold(56, 400), 400, 120, 20), 56);
  EXPECT_EQ(TextRaster::FitSize("Incomprehensibilities", Bold(80, 60), 60, 100, 30), 30);
  // Too many lines for the box's height shrink too.
  float size = TextRaster::FitSize("one two three four five six seven", Bold(60, 300), 300, 130, 10);
  TextLines laid;
  std::string error;
  TextStyle style = Bold(size, 300);
  ASSERT_TRUE(TextRaster::Lines("one two three four five six seven", style, laid, error));
  EXPECT_LE((laid.metrics.lines - 1) * laid.metrics.lineHeight + size, 130);
}

}  // namespace
}  // namespace qx
