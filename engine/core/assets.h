#pragma once
// The asset folder (scenes, templates, strings, sprites, sounds, fonts, config) and file reading.
#include <optional>
#include <string>

namespace qx {

class Assets {
 public:
  /// Folder that holds the assets: $QX_ASSETS, else the build's asset folder.
  static const std::string& Root();
  static void SetRoot(const std::string& root);
  static std::string Path(const std::string& relative) { return Root() + "/" + relative; }
  /// Streaming assets live in the same folder.
  static std::optional<std::string> ReadStreaming(const std::string& relative);
};

/// A regular file's whole contents; nothing for anything else (a named pipe would never answer,
/// a device never end), with `why` saying what went wrong.
std::optional<std::string> ReadTextFile(const std::string& path, std::string* why = nullptr);
/// "a named pipe", "a folder", ... for a stat mode that is not a regular file.
const char* FileKind(unsigned mode);
bool FileExists(const std::string& path);

}  // namespace qx
