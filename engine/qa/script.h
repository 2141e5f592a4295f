#pragma once
// QA scripts as text: one command per line, `#` comments, words and "quoted strings".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx {

/// One word of a script line. Quoted words keep their spaces and are never numbers.
struct QaToken {
  std::string text;
  bool quoted = false;
  bool operator==(const QaToken&) const = default;
};

struct QaLine {
  int number = 0;  ///< 1-based line in the file
  std::vector<QaToken> tokens;
};

struct QaScript {
  std::string file;
  std::vector<QaLine> lines;  ///< only lines with tokens; comments and blank lines are dropped
};

/// Splits one line into tokens. `#` outside quotes starts a comment; inside quotes `\"` and `\\`
/// are escapes. Returns nullopt and sets `error` for an unterminated quote or unknown escape.
std::optional<std::vector<QaToken>> TokenizeQaLine(std::string_view line, std::string& error);

/// Splits a whole script. On error, `error` is "FILE:LINE: message" and nullopt is returned.
std::optional<QaScript> ParseQaScript(const std::string& text, const std::string& file, std::string& error);

/// Strict number parsing: the whole word must be a finite decimal number ("1", "-2.5", "1e3").
bool ParseQaNumber(std::string_view word, double& out);
/// Strict integer parsing: the whole word must be a decimal integer that fits an int.
bool ParseQaInt(std::string_view word, int& out);

}  // namespace qx
