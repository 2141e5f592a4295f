#pragma once
// Text layout without fonts: UTF-8 decoding, splitting into text and emoji runs, line breaking.
// Font metrics come in through callbacks, so all of it is testable without SDL.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

/// Code points of a UTF-8 string; a malformed byte decodes to U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

/// Splits text into user-perceived characters: a base code point with its combining marks,
/// variation selectors, skin tones, keycap marks and zero-width-joined parts; two regional
/// indicators make one flag.
std::vector<std::u32string> SplitClusters(std::u32string_view text);

/// Which font has which code point.
struct GlyphCoverage {
  std::function<bool(char32_t)> text;   // the text font (DejaVu) has a glyph
  std::function<bool(char32_t)> emoji;  // the emoji font (Noto) has a glyph
};

/// True when a cluster is drawn from the emoji font: it asks for emoji presentation (U+FE0F, a
/// keycap, a joiner, a flag), or it is a picture from U+1F000 up, or only the emoji font has it.
/// U+FE0E asks for text presentation.
bool IsEmojiCluster(std::u32string_view cluster, const GlyphCoverage& fonts);

struct TextRun {
  std::string text;  // UTF-8
  bool emoji = false;
  bool operator==(const TextRun&) const = default;
};

/// Splits one line into maximal runs of text and of emoji.
std::vector<TextRun> SplitRuns(std::string_view line, const GlyphCoverage& fonts);

/// Width of a piece of one line (it may hold emoji).
using MeasureWidth = std::function<float(std::string_view)>;

/// Breaks text into lines: at every "\n", and where `maxWidth` > 0 at spaces so that no line is
/// wider than `maxWidth`; a word wider than that is broken between characters. The space at a
/// break is dropped.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth, const MeasureWidth& measure);
/// The same, but a word is never broken: one wider than `maxWidth` stands alone on its line.
std::vector<std::string> BreakLinesAtWords(std::string_view text, float maxWidth, const MeasureWidth& measure);
/// Breaks as BreakLines (or BreakLinesAtWords with `keepWords`), then narrows each paragraph
/// that wraps to the smallest width that keeps its number of lines: the lines come out of even
/// length and a short word is not left alone on the last line. Never wider than `maxWidth`.
std::vector<std::string> BreakLinesEvenly(std::string_view text, float maxWidth, const MeasureWidth& measure,
                                          bool keepWords = false);
/// Width of the widest word (words run between spaces and line breaks).
float WidestWord(std::string_view text, const MeasureWidth& measure);

}  // namespace qx
