#pragma once
// JSON files and string tables, with errors that name the file and the position.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qx {

using Json = nlohmann::json;

/// The deepest nesting of arrays and objects a file may have: deeper documents are refused before
/// parsing, so that copying or printing one can never run out of stack.
inline constexpr int kMaxJsonDepth = 256;

/// Parses `text`; on failure returns nullopt and writes "FILE: line L, column C: what" to `error`.
std::optional<Json> ParseJson(const std::string& text, const std::string& fileName, std::string& error);
/// Reads and parses a file (a missing file is an error naming it).
std::optional<Json> ReadJsonFile(const std::string& path, std::string& error);
/// An object whose values are all strings. A value of another type is left out of the table and named
/// by key in `error` (set while a table is still returned); text that is no such object gives nullopt.
std::optional<std::map<std::string, std::string>> ParseStringTable(const std::string& text, const std::string& fileName,
                                                                   std::string& error);

}  // namespace qx
