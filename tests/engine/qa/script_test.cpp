/*
 * Pins down how script text becomes numbered lines of tokens, and which words count as numbers.
 * The tokenizer splits a single line and reports a column; the parser uses it on a whole file,
 * puts file and line in front of its message and unrolls repeat blocks. What comes out is a flat
 * list whose numbers still point at the source lines. Nothing here needs an engine or a command
 * table, and error texts are compared in full.
 */
#include "engine/qa/script.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// The flag beside each token's text is true when it was quoted. Later stages need it, as a quoted
// number is read as text.
struct TokenCase {
  const char* line;
  std::vector<QaToken> tokens;
};

TEST(QaTokenizer, SplitsWordsStringsAndComments) {
  // A `#` begins a comment outside quotes but is plain text inside them. Tabs and a trailing
  // carriage return count as spacing. An empty pair of quotes still yields a token, so an empty
  // string can be passed as an argument.
  const TokenCase cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"wait 1.5", {{"wait", false}, {"1.5", false}}},
      {"  tap\tokButton   ", {{"tap", false}, {"okButton", false}}},
      {"tap HintPanel/bg # the panel's background", {{"tap", false}, {"HintPanel/bg", false}}},
      {"expect text title \"Hello world\"",
       {{"expect", false}, {"text", false}, {"title", false}, {"Hello world", true}}},
      {"echo \"say \\\"hi\\\"\"", {{"echo", false}, {"say \"hi\"", true}}},
      {"echo \"a # not a comment\"", {{"echo", false}, {"a # not a comment", true}}},
      {"echo \"back\\\\slash\"", {{"echo", false}, {"back\\slash", true}}},
      {"echo \"\"", {{"echo", false}, {"", true}}},
      {"wait 1\r", {{"wait", false}, {"1", false}}},
  };
  for (auto& c : cases) {
    std::string error;
    auto tokens = TokenizeQaLine(c.line, error);
    // This tests the optional and not the list: a blank or comment line succeeds with no tokens.
    ASSERT_TRUE(tokens) << c.line << ": " << error;
    EXPECT_EQ(*tokens, c.tokens) << c.line;
  }
}

TEST(QaTokenizer, RejectsBrokenStringsWithTheColumn) {
  // Columns count from 1, so in `echo "open` the quote is at 6. A bad escape is reported at the
  // start of its string, not at the backslash. In `echo "a"b` column 9 is the b that touches the
  // closing quote. A backslash at the very end has nothing to escape, so the string counts as
  // unterminated.
  const std::pair<const char*, const char*> cases[] = {
      {"echo \"open", "unterminated string starting at column 6"},
      {"echo \"a\\q\"", "unknown escape \\q in string at column 6"},
      {"echo \"a\"b", "missing space after string at column 9"},
      {"echo a\"b\"", "quote inside a word at column 7 (put a space before the string)"},
      {"echo \"ends in backslash\\", "unterminated string starting at column 6"},
  };
  for (auto& [line, message] : cases) {
    std::string error;
    EXPECT_FALSE(TokenizeQaLine(line, error)) << line;
    EXPECT_EQ(error, message) << line;
  }
}

TEST(QaScriptParser, KeepsLineNumbersAcrossCommentsAndBlankLines) {
  std::string error;
  auto script = ParseQaScript("# intro\n\nwait 1\n  # note\ntap okButton\n", "a.qs", error);
  ASSERT_TRUE(script) << error;
  // Blank and comment lines leave no entry but still advance the count, so the two commands keep
  // numbers 3 and 5.
  ASSERT_EQ(script->lines.size(), 2u);
  EXPECT_EQ(script->lines[0].number, 3);
  EXPECT_EQ(script->lines[1].number, 5);
}

TEST(QaScriptParser, IgnoresAByteOrderMarkAndWindowsLineEnds) {
  std::string error;
  // The first three bytes are the UTF-8 byte order mark; left in, they would become part of the
  // word "wait". In the same way a carriage return would stick to "ok".
  auto script = ParseQaScript("\xEF\xBB\xBFwait 1\r\ntap ok\r\n", "w.qs", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->lines.size(), 2u);
  EXPECT_EQ(script->lines[0].tokens[0].text, "wait");
  EXPECT_EQ(script->lines[1].tokens[1].text, "ok");
}

// Reduces a script to its line numbers, so that the order after unrolling can be compared in one
// go.
std::vector<int> LineNumbers(const QaScript& s) {
  std::vector<int> out;
  for (auto& l : s.lines) out.push_back(l.number);
  return out;
}

TEST(QaScriptParser, UnrollsRepeatBlocksKeepingTheirLineNumbers) {
  std::string error;
  auto script = ParseQaScript(
      "wait 1\nrepeat 3\n  tap a\n  repeat 2\n    tap b\n  end\nend\nrepeat 0\ntap c\nend\ntap d\n", "r.qs", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(LineNumbers(*script), (std::vector<int>{1, 3, 5, 5, 3, 5, 5, 3, 5, 5, 11}));
  EXPECT_EQ(script->lines.back().tokens[1].text, "d");
}

TEST(QaScriptParser, RefusesBrokenRepeatBlocksNamingTheLine) {
  // An unclosed block is reported at its `repeat`, as there is no `end` to point to. The nested
  // case would give 100000 * 100000 = 10,000,000,000 lines, far over the limit of 1000000, and is
  // blamed on the outer repeat.
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1\nend\n", "x.qs:2: `end` without a `repeat`"},
      {"repeat 2\ntap a\n", "x.qs:1: `repeat` without an `end`"},
      {"tap a\nrepeat two\ntap a\nend\n", "x.qs:2: expected `repeat N` with a whole number N >= 0"},
      {"repeat -1\nend\n", "x.qs:1: expected `repeat N` with a whole number N >= 0"},
      {"repeat\nend\n", "x.qs:1: expected `repeat N` with a whole number N >= 0"},
      {"repeat 2\nend now\n", "x.qs:2: `end` takes no arguments"},
      {"repeat 100000\nrepeat 100000\ntap a\nend\nend\n", "x.qs:1: the script unrolls to more than 1000000 lines"},
  };
  for (auto& [text, want] : cases) {
    std::string error;
    EXPECT_FALSE(ParseQaScript(text, "x.qs", error)) << text;
    EXPECT_EQ(error, want) << text;
  }
}

TEST(QaScriptParser, NamesFileAndLineOfABrokenString) {
  std::string error;
  EXPECT_FALSE(ParseQaScript("wait 1\n\necho \"oops\n", "b.qs", error));
  // The tokenizer knows just the column; the file and line in front are the parser's addition.
  EXPECT_EQ(error, "b.qs:3: unterminated string starting at column 6");
}

TEST(QaNumbers, AcceptOnlyWholePlainNumbers) {
  // The whole word has to be a decimal number, so "1.5s" and "1,5" fail on what is left over. nan,
  // inf and 0x10 are refused although C's strtod would take them, and 1e999 is too large for a
  // double.
  const std::pair<const char*, bool> numbers[] = {
      {"1", true},     {"-2.5", true}, {"+3", true},   {"0.25", true},   {"1e3", true},   {"", false},
      {"1.5s", false}, {"abc", false}, {"nan", false}, {"inf", false},   {"0x10", false}, {"1,5", false},
      {"--1", false},  {"+-1", false}, {"-", false},   {"1e999", false},
  };
  for (auto& [word, ok] : numbers) {
    double v = 0;
    EXPECT_EQ(ParseQaNumber(word, v), ok) << word;
  }
  // "1.0" is refused even though its value is whole, and 99999999999 doesn't fit a 32-bit int.
  const std::pair<const char*, bool> ints[] = {
      {"0", true}, {"-7", true}, {"+2", true}, {"1.0", false}, {"99999999999", false}, {"3a", false}, {"", false},
  };
  for (auto& [word, ok] : ints) {
    int v = 0;
    EXPECT_EQ(ParseQaInt(word, v), ok) << word;
  }
}

}  // namespace
}  // namespace qx
