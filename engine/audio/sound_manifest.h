#pragma once
// The sound manifest, assets/sounds/sounds.json: name → {"file", "group", "volume"}.
#include <map>
#include <optional>
#include <string>

#include "engine/core/json.h"

namespace qx {

/// One clip of the manifest.
struct SoundInfo {
  std::string file;             ///< relative to the sounds folder
  std::string group = "sound";  ///< mixer group the clip plays in unless its source names another
  float volume = 1;             ///< the clip's own level, 0..1
};

class SoundManifest {
 public:
  /// Reads a parsed manifest; on a bad entry returns nullopt with an error naming `fileName` and the entry.
  static std::optional<SoundManifest> Parse(const Json& j, const std::string& fileName, std::string& error);
  /// Reads and parses a manifest file (a missing or malformed file is an error naming it).
  static std::optional<SoundManifest> Load(const std::string& path, std::string& error);

  const SoundInfo* Find(const std::string& name) const;
  const std::map<std::string, SoundInfo>& Entries() const { return entries_; }
  void Add(const std::string& name, SoundInfo info) { entries_[name] = std::move(info); }

 private:
  std::map<std::string, SoundInfo> entries_;
};

}  // namespace qx
