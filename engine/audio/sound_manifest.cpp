/*
 * Checks the JSON of the sound manifest strictly and turns it into a map from sound name to clip
 * details. Load reads the file and passes it to Parse, which stops at the first bad entry and
 * returns no manifest at all, with the reason in error. An entry may leave out its group and
 * volume, which then keep SoundInfo's defaults.
 */
#include "engine/audio/sound_manifest.h"

namespace qx {

std::optional<SoundManifest> SoundManifest::Parse(const Json& j, const std::string& fileName, std::string& error) {
  if (!j.is_object()) {
    error = fileName + ": the sound manifest is an object of sound names";
    return std::nullopt;
  }
  SoundManifest m;
  for (auto& [name, v] : j.items()) {
    // A named reference, not the binding itself: clang 14 cannot capture structured bindings.
    const std::string& sound = name;
    auto fail = [&](const std::string& what) {
      error = fileName + ": sound \"" + sound + "\": " + what;
      return std::nullopt;
    };
    if (!v.is_object()) return fail("expected {\"file\", \"group\", \"volume\"}, got " + v.dump());
    SoundInfo info;
    for (auto& [key, value] : v.items()) {
      if (key == "file") {
        // The type is tested first, because get<std::string> throws on a value that isn't a
        // string.
        if (!value.is_string() || value.get<std::string>().empty()) return fail("\"file\" must be a file name");
        info.file = value.get<std::string>();
      } else if (key == "group") {
        if (!value.is_string() || value.get<std::string>().empty()) return fail("\"group\" must be a group name");
        info.group = value.get<std::string>();
      } else if (key == "volume") {
        if (!value.is_number() || value.get<float>() < 0 || value.get<float>() > 1)
          return fail("\"volume\" must be a number from 0 to 1, got " + value.dump());
        info.volume = value.get<float>();
      } else if (key != "comment") {
        // A misspelt key such as "volum" is an error rather than a silent default; "comment" may
        // hold anything.
        return fail("unknown key \"" + key + "\"");
      }
    }
    if (info.file.empty()) return fail("missing \"file\"");
    // Looks for two dots anywhere, so "hit..wav" is refused as well as "../hit.wav".
    if (info.file.find("..") != std::string::npos) return fail("\"file\" must stay inside the sounds folder");
    m.entries_[name] = std::move(info);
  }
  return m;
}

std::optional<SoundManifest> SoundManifest::Load(const std::string& path, std::string& error) {
  auto j = ReadJsonFile(path, error);
  if (!j) return std::nullopt;
  return Parse(*j, path, error);
}

// The pointer leads into the map, so it is good only while the entry and the manifest stay.
const SoundInfo* SoundManifest::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace qx
