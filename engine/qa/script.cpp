/*
 * Splits script text into lines and lines into tokens, and converts single words to numbers. A
 * blank or comment-only line gives an empty token list, which is no error and is left out of the
 * script. The first bad line ends the parse, and its message gains the file and line number on the
 * way out.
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
    // A comment starts only where a token could begin, so a#b stays one word.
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
          // A backslash at the very end leaves `closed` false, so the line is reported as an
          // unterminated string.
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
    // Pushed even when the text is empty, so "" counts as an argument.
    out.push_back(std::move(tok));
  }
  return out;
}

std::optional<QaScript> ParseQaScript(const std::string& text, const std::string& file, std::string& error) {
  QaScript script;
  script.file = file;
  size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // editors may save a byte-order mark
  int number = 0;
  // `<=` lets empty text, or the empty piece after a final newline, pass through once; it has no
  // tokens and the loop breaks.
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
    // `number` counts skipped lines too, so messages match what an editor shows.
    if (!tokens->empty()) script.lines.push_back({number, std::move(*tokens)});
    if (end == text.size()) break;
    pos = end + 1;
  }
  return script;
}

bool ParseQaNumber(std::string_view word, double& out) {
  if (word.empty()) return false;
  // from_chars also takes "inf" and "nan"; scripts want plain numbers only.
  for (char c : word)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  const char* b = word.data();
  const char* e = b + word.size();
  // from_chars takes no leading plus, so it is stepped over. A second sign is refused, or "+-5"
  // would read as -5; a lone "+" leaves an empty range, which from_chars rejects.
  if (*b == '+' && ++b != e && (*b == '-' || *b == '+')) return false;
  double v = 0;
  auto [p, ec] = std::from_chars(b, e, v);
  // "1-2" passes the character check, but parsing stops after the 1, so p != e refuses it.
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
  // `ec` catches values too large for an int, and p != e refuses "1.5". `out` keeps its old value
  // on failure.
  if (ec != std::errc() || p != e) return false;
  out = v;
  return true;
}

}  // namespace qx
