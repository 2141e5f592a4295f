/*
 * Turns script text into a flat list of numbered, tokenized lines, and parses numbers strictly.
 * ParseQaScript cuts the text at newlines, tokenizes each line and drops those without tokens;
 * Unroll then replaces each repeat block with copies of its body, so the runner never sees a loop.
 * The first error ends the parse.
 */
#include "engine/qa/script.h"

#include <charconv>
#include <cmath>

namespace qx {

std::optional<std::vector<QaToken>> TokenizeQaLine(std::string_view line, std::string& error) {
  std::vector<QaToken> out;
  size_t i = 0, n = line.size();
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < n) {
    if (isSpace(line[i])) {
      ++i;
      continue;
    }
    // Reached only between tokens, so a # inside a word is kept: a#b is one word.
    if (line[i] == '#') break;
    QaToken tok;
    if (line[i] == '"') {
      tok.quoted = true;
      size_t start = i++;
      bool closed = false;
      while (i < n) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // A backslash as the last character leaves the string open, and it is reported as
          // unterminated below.
          if (i >= n) break;
          char e = line[i++];
          if (e == '"' || e == '\\')
            tok.text += e;
          else if (e == 'n')
            tok.text += '\n';
          else {
            error = std::string("unknown escape \\") + e + " in string at column " + std::to_string(start + 1);
            return std::nullopt;
          }
          continue;
        }
        tok.text += c;
      }
      if (!closed) {
        error = "unterminated string starting at column " + std::to_string(start + 1);
        return std::nullopt;
      }
      // A comment may touch the closing quote, a word may not: "a"b fails at column 4.
      if (i < n && !isSpace(line[i]) && line[i] != '#') {
        error = "missing space after string at column " + std::to_string(i + 1);
        return std::nullopt;
      }
    } else {
      while (i < n && !isSpace(line[i])) {
        if (line[i] == '"') {
          error = "quote inside a word at column " + std::to_string(i + 1) + " (put a space before the string)";
          return std::nullopt;
        }
        tok.text += line[i++];
      }
    }
    out.push_back(std::move(tok));
  }
  return out;
}

namespace {

// Unrolled, a script stays small enough to hold: `repeat` can multiply lines, the file can't.
constexpr size_t kMaxUnrolledLines = 1'000'000;

// Quoting makes "end" or "repeat" an ordinary word. Callers must pass a line with at least one
// token.
bool IsWord(const QaLine& line, std::string_view word) { return !line.tokens[0].quoted && line.tokens[0].text == word; }

// Copies lines from `i` into `out` until the `end` that closes the block (or the end of the
// script at top level), unrolling every `repeat N` ... `end` inside. Each copy keeps its line
// number, so a failure inside a repeat still names the line in the file.
bool Unroll(const std::vector<QaLine>& in, size_t& i, const QaLine* opener, std::vector<QaLine>& out,
            const std::string& file, std::string& error) {
  auto fail = [&](int number, const std::string& why) {
    error = file + ":" + std::to_string(number) + ": " + why;
    return false;
  };
  while (i < in.size()) {
    // i is shared with the nested calls: when one returns, it stands just past that block's end
    // line.
    const QaLine& line = in[i++];
    if (IsWord(line, "end")) {
      if (line.tokens.size() != 1) return fail(line.number, "`end` takes no arguments");
      if (!opener) return fail(line.number, "`end` without a `repeat`");
      return true;
    }
    if (!IsWord(line, "repeat")) {
      out.push_back(line);
      if (out.size() > kMaxUnrolledLines) return fail(line.number, "the script unrolls to more than 1000000 lines");
      continue;
    }
    int times = 0;
    // Zero is allowed: the body must still be well formed and closed, but adds no lines.
    if (line.tokens.size() != 2 || line.tokens[1].quoted || !ParseQaInt(line.tokens[1].text, times) || times < 0)
      return fail(line.number, "expected `repeat N` with a whole number N >= 0");
    std::vector<QaLine> body;
    if (!Unroll(in, i, &line, body, file, error)) return false;
    // Checked before copying, so a huge count costs no memory. With one line inside "repeat 1000"
    // inside "repeat 1001", the inner body has 1000 lines and the outer product 1001000 is
    // refused.
    if (!body.empty() && (out.size() + body.size() * static_cast<size_t>(times)) > kMaxUnrolledLines)
      return fail(line.number, "the script unrolls to more than 1000000 lines");
    for (int n = 0; n < times; ++n) out.insert(out.end(), body.begin(), body.end());
  }
  // Input ran out inside a block; the error names the repeat line, since the end of the file would
  // not show which block is open.
  if (opener) return fail(opener->number, "`repeat` without an `end`");
  return true;
}

}  // namespace

std::optional<QaScript> ParseQaScript(const std::string& text, const std::string& file, std::string& error) {
  QaScript script;
  script.file = file;
  size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // editors may save a byte-order mark
  int number = 0;
  // With <=, an empty text or the empty piece after a final newline still gets one pass, which the
  // break below ends.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    ++number;
    std::string_view line(text.data() + pos, end - pos);
    std::string why;
    auto tokens = TokenizeQaLine(line, why);
    if (!tokens) {
      error = file + ":" + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    // The number counts blank and comment lines too, so it matches the file even though those
    // lines are dropped.
    if (!tokens->empty()) script.lines.push_back({number, std::move(*tokens)});
    if (end == text.size()) break;
    pos = end + 1;
  }
  std::vector<QaLine> unrolled;
  size_t i = 0;
  if (!Unroll(script.lines, i, nullptr, unrolled, file, error)) return std::nullopt;
  script.lines = std::move(unrolled);
  return script;
}

bool ParseQaNumber(std::string_view word, double& out) {
  if (word.empty()) return false;
  // from_chars also takes "inf" and "nan"; scripts want plain numbers only.
  for (char c : word)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  const char* b = word.data();
  const char* e = b + word.size();
  // from_chars refuses a leading plus, so it is skipped here, and "+-5" is turned down by hand. A
  // lone "+" leaves an empty range, which from_chars rejects.
  if (*b == '+' && ++b != e && (*b == '-' || *b == '+')) return false;
  double v = 0;
  auto [p, ec] = std::from_chars(b, e, v);
  // p != e catches trailing characters, as in "1.5.2"; "1e999" fails as out of range. out is
  // written only on success.
  if (ec != std::errc() || p != e || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ParseQaInt(std::string_view word, int& out) {
  if (word.empty()) return false;
  const char* b = word.data();
  const char* e = b + word.size();
  if (*b == '+' && ++b != e && (*b == '-' || *b == '+')) return false;
  int v = 0;
  auto [p, ec] = std::from_chars(b, e, v);
  // "2.0" stops at the dot and 2147483648 does not fit an int, so both fail.
  if (ec != std::errc() || p != e) return false;
  out = v;
  return true;
}

}  // namespace qx
