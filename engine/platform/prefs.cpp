/*
 * Holds the pointer to the store in use and implements the in-memory store on a sorted map of
 * variants.
 */
#include "engine/platform/prefs.h"

namespace qx {
namespace {
// Returns a reference to the pointer itself, so Set can replace what Get reads.
PrefStore*& Current() {
  static MemoryPrefStore fallback;
  static PrefStore* current = &fallback;
  return current;
}
}  // namespace

PrefStore& PrefStore::Get() { return *Current(); }
// The caller keeps ownership and must install another store before destroying this one, since Get
// dereferences the pointer.
void PrefStore::Set(PrefStore* store) {
  static MemoryPrefStore fallback;
  Current() = store ? store : &fallback;
}

int MemoryPrefStore::GetInt(const std::string& key, int defaultValue) {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // get_if gives null when the key holds the other type, which leads to the default.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& defaultValue) {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

bool MemoryPrefStore::HasKey(const std::string& key) { return values_.contains(key); }
// Assignment replaces the type as well: a key that held a string reads as an int from here on.
void MemoryPrefStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void MemoryPrefStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
void MemoryPrefStore::DeleteKey(const std::string& key) { values_.erase(key); }
void MemoryPrefStore::DeleteAll() { values_.clear(); }

std::vector<std::string> MemoryPrefStore::Keys() {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  // The map iterates in key order, so no sort is needed.
  for (auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

}  // namespace qx
