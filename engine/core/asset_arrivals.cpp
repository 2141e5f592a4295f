/*
 * Tracks which asset files are still on their way and answers for one file, for the whole list or
 * for a scene. LoadList feeds it through Expect and SetNeeds, and Arrived or ArriveAll then mark
 * entries as here. Those entries stay in files_, because progress counts their bytes too. One
 * mutex guards the shared state, and coming_ always equals the number of entries not yet here.
 */
#include "engine/core/asset_arrivals.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"

namespace qx {

bool AssetArrivals::LoadList(const std::string& file, std::string& error) {
  if (!FileExists(file)) return true;
  std::string why;
  auto text = ReadTextFile(file, &why);
  if (!text) {
    error = file + ": " + why;
    return false;
  }
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  auto fail = [&](const std::string& what) {
    error = file + ": " + what;
    return false;
  };
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  // Entries gather in locals and are handed over only once the whole document has passed, so an
  // error halfway through changes nothing.
  std::vector<std::pair<std::string, uint64_t>> files;
  std::map<std::string, std::vector<std::string>> needs;
  // A missing key reads as an empty array, so the list may leave it out.
  const auto& list = doc.value("files", nlohmann::json::array());
  if (!list.is_array()) return fail("\"files\" is not a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& f = list[i];
    // A negative or fractional size such as -1 or 1.5 is refused here as well.
    if (!f.is_array() || f.size() != 2 || !f[0].is_string() || !f[1].is_number_unsigned())
      return fail("files[" + std::to_string(i) + "] is not [path, bytes]");
    files.emplace_back(f[0].get<std::string>(), f[1].get<uint64_t>());
  }
  const auto& scenes = doc.value("scenes", nlohmann::json::object());
  if (!scenes.is_object()) return fail("\"scenes\" is not an object");
  for (const auto& [scene, paths] : scenes.items()) {
    if (!paths.is_array()) return fail("scenes." + scene + " is not a list");
    for (const auto& p : paths) {
      if (!p.is_string()) return fail("scenes." + scene + " holds something that is not a path");
      needs[scene].push_back(p.get<std::string>());
    }
  }
  for (auto& [path, bytes] : files) Expect(path, bytes);
  for (auto& [scene, paths] : needs) SetNeeds(scene, std::move(paths));
  return true;
}

void AssetArrivals::Expect(const std::string& path, uint64_t bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto [it, added] = files_.try_emplace(path);
  // Counts a path only when it is new or had already arrived. Expecting the same path twice while
  // it is coming just replaces its size, and coming_ stays at 1.
  if (added || it->second.here) ++coming_;
  it->second = {bytes, false};
}

void AssetArrivals::SetNeeds(const std::string& scene, std::vector<std::string> paths) {
  std::lock_guard<std::mutex> lock(mutex_);
  needs_[scene] = std::move(paths);
}

void AssetArrivals::Arrived(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = files_.find(path);
  // A repeated report must stop here: coming_ is unsigned and would wrap below zero.
  if (it == files_.end() || it->second.here) return;
  it->second.here = true;
  --coming_;
  ++generation_;
}

void AssetArrivals::ArriveAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [_, f] : files_) f.here = true;
  coming_ = 0;
  ++generation_;
}

void AssetArrivals::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  files_.clear();
  needs_.clear();
  coming_ = 0;
  ++generation_;
}

bool AssetArrivals::Coming(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = files_.find(path);
  return it != files_.end() && !it->second.here;
}

bool AssetArrivals::AnyComing() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return coming_ > 0;
}

size_t AssetArrivals::ComingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return coming_;
}

uint64_t AssetArrivals::Generation() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return generation_;
}

// Takes no lock itself: the caller must hold mutex_, which cannot be locked twice by one thread.
// With one file of 100 bytes here and one of 300 still coming, have is 100, total is 400 and ready
// is false. Paths not in files_ add nothing.
AssetArrivals::Progress AssetArrivals::Of(const std::vector<std::string>& paths) const {
  Progress p;
  for (const auto& path : paths) {
    auto it = files_.find(path);
    if (it == files_.end()) continue;
    p.total += it->second.bytes;
    if (it->second.here)
      p.have += it->second.bytes;
    else
      p.ready = false;
  }
  return p;
}

AssetArrivals::Progress AssetArrivals::ForScene(const std::string& scene) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // With nothing coming the default Progress is enough: ready, and a Fraction of 1.
  if (coming_ == 0) return {};
  std::vector<std::string> paths{"scenes/" + scene + ".json"};
  if (auto it = needs_.find(scene); it != needs_.end()) paths.insert(paths.end(), it->second.begin(), it->second.end());
  return Of(paths);
}

}  // namespace qx
