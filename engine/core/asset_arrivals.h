#pragma once
// Asset files that are on their way but not in the asset folder yet: a browser fetches the start
// of the game first and the rest after the first frame. Paths are relative to the asset folder.
// A scene that needs a file still coming waits for it (Engine::WaitingSceneName). Each game's
// asset folder has its list (Assets::arrivals).
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace qx {

class AssetArrivals {
 public:
  /// Reads the list of files still coming and what each scene needs of them:
  /// {"files": [[path, bytes], ...], "scenes": {"Name": [path, ...]}}.
  /// A missing file means nothing is coming. False with `error` for a broken list (nothing held).
  bool LoadList(const std::string& file, std::string& error);
  /// Names a file still coming, of `bytes` bytes.
  void Expect(const std::string& path, uint64_t bytes);
  /// What a scene needs besides its own file (paths that are not coming count as there).
  void SetNeeds(const std::string& scene, std::vector<std::string> paths);
  /// A file is in the asset folder now. Unknown paths are ignored.
  void Arrived(const std::string& path);
  /// Every file still coming is there now.
  void ArriveAll();
  void Clear();

  bool Coming(const std::string& path) const;
  bool AnyComing() const;
  size_t ComingCount() const;
  /// Counts arrivals: anything that lists the asset folder once redoes it when this changes.
  uint64_t Generation() const;

  struct Progress {
    uint64_t have = 0, total = 0;  ///< bytes of the files that were ever coming
    bool ready = true;             ///< nothing of it is still coming
    float Fraction() const { return total ? float(double(have) / double(total)) : 1.0f; }
  };
  /// Of a scene: its own file ("scenes/NAME.json") and its needs.
  Progress ForScene(const std::string& scene) const;

 private:
  struct File {
    uint64_t bytes = 0;
    bool here = false;
  };
  Progress Of(const std::vector<std::string>& paths) const;

  mutable std::mutex mutex_;
  std::map<std::string, File> files_;
  std::map<std::string, std::vector<std::string>> needs_;
  size_t coming_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace qx
