#include "engine/render/text_layout.h"

#include <algorithm>
#include <utility>

namespace qx {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiStyle = 0xFE0F;
constexpr char32_t kTextStyle = 0xFE0E;
constexpr char32_t kKeycap = 0x20E3;

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// Code points that belong to the character before them.
bool Extends(char32_t c) {
  // The keycap mark U+20E3 and both style selectors need no test of their own, since they lie
  // inside these ranges.
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         (c >= 0xE0020 && c <= 0xE007F) || c == kJoiner;
}

// An unset callback counts as a font without glyphs; calling it would throw.
bool Has(const std::function<bool(char32_t)>& f, char32_t c) { return f && f(c); }

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char b = s[i];
    // The leading bits give the sequence length; 0 marks a byte that cannot start a character,
    // such as a stray continuation byte.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t cp = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      unsigned char c = s[i + k];
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 decode to 0, below the two-byte minimum of 0x80, so they are refused.
    if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so decoding picks up again at the next valid start: C0 80 gives
      // two replacement characters.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<std::u32string> SplitClusters(std::u32string_view text) {
  std::vector<std::u32string> out;
  size_t i = 0;
  while (i < text.size()) {
    // The first code point is taken whatever it is, so the loop always advances and a mark with
    // nothing before it forms its own cluster.
    size_t start = i++;
    // Indicators join strictly in pairs: four in a row make two flags.
    if (IsRegionalIndicator(text[start]) && i < text.size() && IsRegionalIndicator(text[i])) ++i;
    while (i < text.size() && Extends(text[i])) {
      if (text[i++] == kJoiner && i < text.size()) ++i;  // the joined part belongs here too
    }
    out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

bool IsEmojiCluster(std::u32string_view cluster, const GlyphCoverage& fonts) {
  if (cluster.empty()) return false;
  char32_t base = cluster[0];
  // A text selector wins even when the cluster also holds an emoji selector or a joiner.
  if (!Has(fonts.emoji, base) || cluster.find(kTextStyle) != std::u32string_view::npos) return false;
  bool asksForEmoji = IsRegionalIndicator(base) || cluster.find(kEmojiStyle) != std::u32string_view::npos ||
                      cluster.find(kKeycap) != std::u32string_view::npos ||
                      cluster.find(kJoiner) != std::u32string_view::npos;
  // A digit that both fonts have stays text on its own and becomes emoji only with U+FE0F, a
  // keycap mark or a joiner.
  return asksForEmoji || base >= 0x1F000 || !Has(fonts.text, base);
}

std::vector<TextRun> SplitRuns(std::string_view line, const GlyphCoverage& fonts) {
  std::vector<TextRun> runs;
  for (const std::u32string& cluster : SplitClusters(DecodeUtf8(line))) {
    bool emoji = IsEmojiCluster(cluster, fonts);
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({"", emoji});
    runs.back().text += EncodeUtf8(cluster);
  }
  return runs;
}

namespace {

// Breaks one word wider than the line between characters; the last piece is returned unfinished.
std::string BreakWord(const std::string& word, float maxWidth, const MeasureWidth& measure,
                      std::vector<std::string>& lines) {
  std::string piece;
  for (const std::u32string& cluster : SplitClusters(DecodeUtf8(word))) {
    std::string next = piece + EncodeUtf8(cluster);
    // A single cluster wider than the line is accepted as it is; without the empty check, a blank
    // line would be pushed before it.
    if (!piece.empty() && measure(next) > maxWidth) {
      lines.push_back(piece);
      piece = EncodeUtf8(cluster);
    } else {
      piece = next;
    }
  }
  return piece;
}

void BreakParagraph(std::string_view text, float maxWidth, const MeasureWidth& measure, std::vector<std::string>& lines,
                    bool splitWords) {
  std::string line;
  bool started = false;  // the line holds at least one word (it may be an empty one between two spaces)
  size_t pos = 0;
  while (true) {
    size_t space = text.find(' ', pos);
    std::string word(text.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos));
    std::string candidate = started ? line + " " + word : word;
    if (measure(candidate) <= maxWidth) {
      line = candidate;
      started = true;
    } else {
      if (started) {
        while (!line.empty() && line.back() == ' ') line.pop_back();  // spaces before a break would skew centring
        lines.push_back(line);
      }
      line = !splitWords || measure(word) <= maxWidth ? word : BreakWord(word, maxWidth, measure, lines);
      started = true;
    }
    if (space == std::string_view::npos) break;
    pos = space + 1;
  }
  lines.push_back(line);
}

constexpr int kEndFillSteps = 8;

// Lines filled from the last word back, each as full as `width` allows; empty when a word alone is
// wider or the text has runs of spaces (those keep the ordinary fill).
std::vector<std::string> FillFromTheEnd(std::string_view text, float width, const MeasureWidth& measure) {
  if (text.find("  ") != std::string_view::npos) return {};
  std::vector<std::string> words;
  for (size_t pos = 0;;) {
    size_t space = text.find(' ', pos);
    words.emplace_back(text.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos));
    if (space == std::string_view::npos) break;
    pos = space + 1;
  }
  std::vector<std::string> lines;
  std::string line;
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    if (measure(*word) > width) return {};
    std::string candidate = line.empty() ? *word : *word + " " + line;
    if (line.empty() || measure(candidate) <= width) {
      line = std::move(candidate);
    } else {
      lines.push_back(std::move(line));
      line = *word;
    }
  }
  lines.push_back(std::move(line));
  std::reverse(lines.begin(), lines.end());
  return lines;
}

// Lines holding one word alone, then how unevenly the lines fill the widest one: less is better.
std::pair<int, float> Unevenness(const std::vector<std::string>& lines, const MeasureWidth& measure) {
  std::vector<float> widths;
  int lone = 0;
  for (const std::string& line : lines) {
    widths.push_back(measure(line));
    lone += line.find(' ') == std::string::npos;
  }
  float widest = *std::max_element(widths.begin(), widths.end()), sum = 0;
  for (float w : widths) sum += (widest - w) * (widest - w);
  return {lone, sum};
}

// The narrowest width at which the paragraph still takes as many lines as at `maxWidth`: the
// lines even out, so no short word is left alone on the last one. A wider width never gives more
// lines, so the search can halve the range.
void BreakParagraphEvenly(std::string_view text, float maxWidth, const MeasureWidth& measure,
                          std::vector<std::string>& lines, bool splitWords) {
  std::vector<std::string> greedy;
  BreakParagraph(text, maxWidth, measure, greedy, splitWords);
  if (greedy.size() < 2) {
    lines.insert(lines.end(), greedy.begin(), greedy.end());
    return;
  }
  float lo = 0, hi = maxWidth;
  std::vector<std::string> best = std::move(greedy), trial;
  while (hi - lo > 0.5f) {
    float mid = (lo + hi) / 2;
    trial.clear();
    BreakParagraph(text, mid, measure, trial, splitWords);
    if (trial.size() <= best.size()) {
      hi = mid;
      best.swap(trial);
    } else {
      lo = mid;
    }
  }
  // At that width the ordinary fill crowds the first lines and may leave one word alone between
  // them. Filled from the end the short line comes first; a little wider than the narrowest
  // width that may take no more lines and leave no word alone.
  auto score = Unevenness(best, measure);
  for (int step = 0; step <= kEndFillSteps; ++step) {
    float width = hi + (maxWidth - hi) * float(step) / kEndFillSteps;
    std::vector<std::string> back = FillFromTheEnd(text, width, measure);
    if (back.size() != best.size()) continue;
    if (auto s = Unevenness(back, measure); s < score) {
      score = s;
      best = std::move(back);
    }
  }
  // Where even lines cannot help (words of one length), the last word of the line above keeps
  // a lone word company.
  if (std::string& last = best.back(); !last.empty() && last.find(' ') == std::string::npos) {
    std::string& above = best[best.size() - 2];
    size_t cut = above.rfind(' ');
    if (cut != std::string::npos && cut > 0) {
      std::string joined = above.substr(cut + 1) + " " + last;
      if (measure(joined) <= maxWidth) {
        last = std::move(joined);
        above.erase(cut);
        while (!above.empty() && above.back() == ' ') above.pop_back();
      }
    }
  }
  lines.insert(lines.end(), best.begin(), best.end());
}

}  // namespace

static std::vector<std::string> BreakLinesImpl(std::string_view text, float maxWidth, const MeasureWidth& measure,
                                               bool splitWords, bool evenly = false) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (true) {
    size_t nl = text.find('\n', pos);
    std::string_view para = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (maxWidth > 0) {
      if (evenly)
        BreakParagraphEvenly(para, maxWidth, measure, lines, splitWords);
      else
        BreakParagraph(para, maxWidth, measure, lines, splitWords);
    } else {
      lines.emplace_back(para);
    }
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return lines;
}

std::vector<std::string> BreakLines(std::string_view text, float maxWidth, const MeasureWidth& measure) {
  return BreakLinesImpl(text, maxWidth, measure, true);
}

std::vector<std::string> BreakLinesAtWords(std::string_view text, float maxWidth, const MeasureWidth& measure) {
  return BreakLinesImpl(text, maxWidth, measure, false);
}

std::vector<std::string> BreakLinesEvenly(std::string_view text, float maxWidth, const MeasureWidth& measure,
                                          bool keepWords) {
  return BreakLinesImpl(text, maxWidth, measure, !keepWords, true);
}

float WidestWord(std::string_view text, const MeasureWidth& measure) {
  float widest = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find_first_of(" \n\r", pos);
    if (end == std::string_view::npos) end = text.size();
    if (end > pos) widest = std::max(widest, measure(text.substr(pos, end - pos)));
    // Stepping past the end is what stops the loop, because end equals the text size when no
    // separator is left.
    pos = end + 1;
  }
  return widest;
}

}  // namespace qx
