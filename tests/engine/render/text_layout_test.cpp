#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(TextLayout, DecodesTurkishAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("ğüşıöçİ"), U"ğüşıöçİ");
  EXPECT_EQ(DecodeUtf8("a\xff"
                       "b"),
            U"a\uFFFDb");
  EXPECT_EQ(DecodeUtf8("\xe2\x82"), U"\uFFFD\uFFFD") << "cut-off sequence";
  EXPECT_EQ(DecodeUtf8("\xc0\xaf"), U"\uFFFD\uFFFD") << "overlong slash";
  EXPECT_EQ(EncodeUtf8(U"İğ🍎"), "İğ🍎");
}

// Pairs a UTF-8 text with the number of clusters a reader would count, which can be far below its
// number of bytes or code points.
struct ClusterCase {
  const char* text;
  size_t clusters;
};

void PrintTo(const ClusterCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class TextClusters : public testing::TestWithParam<ClusterCase> {};

TEST_P(TextClusters, KeepUserPerceivedCharactersWhole) {
  EXPECT_EQ(SplitClusters(DecodeUtf8(GetParam().text)).size(), GetParam().clusters) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextClusters,
                         testing::Values(ClusterCase{"abc", 3}, ClusterCase{"ğüş", 3},
                                         ClusterCase{"i\u0307", 1},             // i with a combining dot
                                         ClusterCase{"👍🏽", 1},            // skin tone
                                         ClusterCase{"👨‍👩‍👧", 1},  // joined family
                                         ClusterCase{"🇹🇷🇬🇧", 2},                // two flags
                                         ClusterCase{"1️⃣2", 2},            // keycap, then a digit
                                         ClusterCase{"❤️a", 2}));

// Fonts as the real ones behave: the text font has Latin, Turkish and a few symbols; the emoji
// font has pictures, digits (for keycaps) and some symbols the text font also has.
GlyphCoverage FakeFonts() {
  // The first function answers for the text font, the second for the emoji font. U+2764, the
  // heart, is added to the text range by hand so that both fonts have it, which the default and
  // variation selector cases depend on.
  return {[](char32_t c) { return c < 0x2700 || c == 0x2764; },
          [](char32_t c) { return c >= 0x2600 || (c >= '0' && c <= '9') || c == '#'; }};
}

struct EmojiCase {
  const char* text;
  bool emoji;
};

void PrintTo(const EmojiCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class EmojiClusters : public testing::TestWithParam<EmojiCase> {};

TEST_P(EmojiClusters, GoToTheEmojiFontWhenTheyAskForIt) {
  EXPECT_EQ(IsEmojiCluster(DecodeUtf8(GetParam().text), FakeFonts()), GetParam().emoji) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, EmojiClusters,
                         testing::Values(EmojiCase{"a", false}, EmojiCase{"ş", false},
                                         EmojiCase{"🍎", true},         // a picture
                                         EmojiCase{"✅", true},         // only the emoji font has it
                                         EmojiCase{"❤", false},        // both have it, text by default
                                         EmojiCase{"❤️", true},    // ... unless it asks for emoji
                                         EmojiCase{"🍎\uFE0E", false},  // asks for text
                                         EmojiCase{"7", false}, EmojiCase{"7️⃣", true}, EmojiCase{"🇹🇷", true}));

TEST(TextLayout, SplitsALineIntoTextAndEmojiRuns) {
  std::vector<TextRun> runs = SplitRuns("Elma 🍎🍎 ve 🪙!", FakeFonts());
  // Neighbouring clusters of the same kind share a run, so the two apples form one, and spaces
  // stay with the text around them. The flag is true for emoji runs.
  std::vector<TextRun> expected{{"Elma ", false}, {"🍎🍎", true}, {" ve ", false}, {"🪙", true}, {"!", false}};
  EXPECT_EQ(runs, expected);
  EXPECT_TRUE(SplitRuns("", FakeFonts()).empty());
}

// One unit per character, so widths are easy to reason about.
float Chars(std::string_view s) { return float(SplitClusters(DecodeUtf8(s)).size()); }

// The width is in the units of the measuring function, here one per cluster, and 0 turns wrapping
// off so that just the newlines break lines.
struct BreakCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

void PrintTo(const BreakCase& c, std::ostream* os) { *os << '"' << c.text << "\" at width " << c.width; }

class LineBreaking : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksAtNewlinesSpacesAndInsideOverlongWords) {
  EXPECT_EQ(BreakLines(GetParam().text, GetParam().width, Chars), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineBreaking,
                         testing::Values(BreakCase{"one two three", 0, {"one two three"}},
                                         BreakCase{"one\ntwo\n\nthree", 0, {"one", "two", "", "three"}},
                                         BreakCase{"one\r\ntwo", 0, {"one", "two"}},
                                         BreakCase{"one two three", 7, {"one two", "three"}},
                                         BreakCase{"one two three", 3, {"one", "two", "thr", "ee"}},
                                         BreakCase{"one two three", 100, {"one two three"}},
                                         BreakCase{"ab abcdefgh", 4, {"ab", "abcd", "efgh"}},
                                         BreakCase{"aa abcdef b", 4, {"aa", "abcd", "ef b"}},
                                         BreakCase{"ğüşıöç İİ", 6, {"ğüşıöç", "İİ"}},
                                         BreakCase{"🍎🍎🍎 👍🏽👍🏽", 2, {"🍎🍎", "🍎", "👍🏽👍🏽"}},
                                         BreakCase{"a   b", 2, {"a", " b"}},
                                         BreakCase{"first line\nsecond line", 6, {"first", "line", "second", "line"}}));

struct EvenCase {
  const char* text;
  float width;
  bool keepWords;
  std::vector<std::string> lines;
};

void PrintTo(const EvenCase& c, std::ostream* os) { *os << '"' << c.text << "\" at width " << c.width; }

class EvenLineBreaking : public testing::TestWithParam<EvenCase> {};

TEST_P(EvenLineBreaking, LeavesNoWordAloneOnTheLastLineWhereTheWidthAllows) {
  const EvenCase& c = GetParam();
  std::vector<std::string> lines = BreakLinesEvenly(c.text, c.width, Chars, c.keepWords);
  EXPECT_EQ(lines, c.lines);
  if (c.width > 0) {
    for (const std::string& line : lines) EXPECT_LE(Chars(line), c.width) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EvenLineBreaking,
    testing::Values(EvenCase{"Help the flower bloom!", 16, false, {"Help the", "flower bloom!"}},
                    EvenCase{"one two", 20, false, {"one two"}}, EvenCase{"one two three", 0, false, {"one two three"}},
                    // each paragraph on its own; a line the author broke stays as written
                    EvenCase{"one two three four\nfive", 14, false, {"one two", "three four", "five"}},
                    // words of one length: evening out cannot help, a word moves down instead
                    EvenCase{"aa bb cc dd ee ff gg", 9, false, {"aa bb cc", "dd ee", "ff gg"}},
                    // filled from the top, "treasure" would stand alone in the middle
                    EvenCase{"Find the X treasure with friends", 14, true, {"Find the", "X treasure", "with friends"}},
                    // the two words together would be too wide
                    EvenCase{"aaaa bbbbbb cccccc", 12, false, {"aaaa bbbbbb", "cccccc"}},
                    // a word wider than the line stays whole and alone
                    EvenCase{"abcdefghij k", 11, true, {"abcdefghij", "k"}},
                    EvenCase{"ab abcdefgh", 4, false, {"ab", "abcd", "efgh"}},
                    EvenCase{"Kedi 🐈 çok tatlı", 12, false, {"Kedi 🐈", "çok tatlı"}}));

}  // namespace
}  // namespace qx
