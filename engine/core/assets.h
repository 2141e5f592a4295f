#pragma once
// The asset folder of one running game (scenes, templates, strings, sprites, sounds, fonts,
// config) with what the game has read of it: the names scene files may use, the template files,
// and the files still on their way. Each game's context holds one; two games may read different
// folders. File reading helpers that need no folder live here too.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/asset_arrivals.h"
#include "engine/core/asset_catalog.h"
#include "engine/core/json.h"

namespace qx {

class Assets {
 public:
  /// Starts on the default folder.
  Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  /// $QX_ASSETS, else the build's asset folder.
  static std::string DefaultRoot();
  /// A file of the default folder.
  static std::string DefaultPath(const std::string& relative) { return DefaultRoot() + "/" + relative; }

  const std::string& Root() const { return root_; }
  /// Reads from `root` from now on, forgetting what was read from the old folder.
  void SetRoot(std::string root);
  /// Forgets the names and templates read so far (the folder's files changed).
  void Forget();
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }
  /// Streaming assets live in the same folder.
  std::optional<std::string> ReadStreaming(const std::string& relative) const;

  AssetCatalog& catalog() { return catalog_; }
  /// The files still coming. Its own lock lets the page report arrivals from anywhere.
  AssetArrivals& arrivals() { return arrivals_; }
  const AssetArrivals& arrivals() const { return arrivals_; }
  /// Template files by name, parsed once each.
  std::map<std::string, std::shared_ptr<const Json>>& templates() { return templates_; }

 private:
  std::string root_;
  AssetCatalog catalog_;
  AssetArrivals arrivals_;
  std::map<std::string, std::shared_ptr<const Json>> templates_;
};

/// A regular file's whole contents; nothing for anything else (a named pipe would never answer,
/// a device never end), with `why` saying what went wrong.
std::optional<std::string> ReadTextFile(const std::string& path, std::string* why = nullptr);
/// "a named pipe", "a folder", ... for a stat mode that is not a regular file.
const char* FileKind(unsigned mode);
bool FileExists(const std::string& path);

}  // namespace qx
