#include "engine/core/json.h"

#include "engine/core/assets.h"

namespace qx {

static void LineColumn(const std::string& text, size_t byte, size_t& line, size_t& col) {
  line = 1;
  col = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
}

// The byte at which the nesting first goes deeper than kMaxJsonDepth, or npos.
static size_t TooDeepAt(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string::npos;
}

std::optional<Json> ParseJson(const std::string& text, const std::string& fileName, std::string& error) {
  if (size_t at = TooDeepAt(text); at != std::string::npos) {
    size_t line, col;
    LineColumn(text, at, line, col);
    error = fileName + ": line " + std::to_string(line) + ", column " + std::to_string(col) + ": nested deeper than " +
            std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    size_t line, col;
    LineColumn(text, e.byte > 0 ? e.byte - 1 : 0, line, col);
    std::string what = e.what();
    auto pos = what.find("syntax error");
    error = fileName + ": line " + std::to_string(line) + ", column " + std::to_string(col) + ": " +
            (pos != std::string::npos ? what.substr(pos) : what);
    return std::nullopt;
  } catch (const Json::exception& e) {
    // Valid syntax the parser still refuses, such as a number too large for a double (1e400).
    error = fileName + ": " + e.what();
    return std::nullopt;
  }
}

std::optional<Json> ReadJsonFile(const std::string& path, std::string& error) {
  std::string why;
  auto text = ReadTextFile(path, &why);
  if (!text) {
    // What a missing file says stays as it was; anything else that is no file says what it is.
    error = path + (why.starts_with("not a regular file") ? ": " + why : ": cannot read file");
    return std::nullopt;
  }
  return ParseJson(*text, path, error);
}

std::optional<std::map<std::string, std::string>> ParseStringTable(const std::string& text, const std::string& fileName,
                                                                   std::string& error) {
  auto json = ParseJson(text, fileName, error);
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    error = fileName + ": expected an object of strings at the top level";
    return std::nullopt;
  }
  // One bad value must not cost the player every other text of the table.
  std::map<std::string, std::string> out;
  int skipped = 0;
  for (auto& [key, value] : json->items()) {
    if (!value.is_string()) {
      if (++skipped == 1) error = fileName + ": key \"" + key + "\": expected a string, got " + value.type_name();
      continue;
    }
    out[key] = value.get<std::string>();
  }
  if (skipped > 1) error += " (and " + std::to_string(skipped - 1) + " more values that are not strings)";
  if (skipped) error += "; left out of the table";
  return out;
}

}  // namespace qx
