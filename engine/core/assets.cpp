/*
 * Resolves the asset folder once, on first use, and reads whole files from disk; SetRoot replaces
 * the folder for later calls.
 */
#include "engine/core/assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef QX_DEFAULT_ASSET_DIR
#define QX_DEFAULT_ASSET_DIR "assets"
#endif

namespace qx {

static std::string& RootRef() {
  static std::string root = [] {
    // A QX_ASSETS that is set but empty counts as unset.
    if (const char* env = std::getenv("QX_ASSETS"); env && *env) return std::string(env);
    return std::string(QX_DEFAULT_ASSET_DIR);
  }();
  return root;
}

const std::string& Assets::Root() { return RootRef(); }
void Assets::SetRoot(const std::string& root) { RootRef() = root; }
std::optional<std::string> Assets::ReadStreaming(const std::string& relative) { return ReadTextFile(Path(relative)); }

std::optional<std::string> ReadTextFile(const std::string& path) {
  // Binary mode keeps line endings as they are in the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  // With an error code, a path that can't be examined gives false instead of throwing.
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace qx
