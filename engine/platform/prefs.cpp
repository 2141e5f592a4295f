/*
 * Gives each context a preference store: an in-memory map unless another store has been installed,
 * both reached through the same lookup. The map keeps an int or a string under each key, and a
 * read falls back to the caller's default when the key is missing or holds the other type.
 */
#include "engine/platform/prefs.h"

#include "engine/core/context.h"

namespace qx {
namespace {
// A context's store: the platform's once it installed one, else a store in memory.
struct InstalledStore {
  MemoryPrefStore memory;
  // Points at this same object's memory member, so the struct must stay where it was built.
  PrefStore* store = &memory;
};
}  // namespace

PrefStore& PrefStore::In(Context& context) { return *context.Part<InstalledStore>().store; }
void PrefStore::Set(Context& context, PrefStore* store) {
  auto& slot = context.Part<InstalledStore>();
  slot.store = store ? store : &slot.memory;
}

int MemoryPrefStore::GetInt(const std::string& key, int defaultValue) {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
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
void MemoryPrefStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void MemoryPrefStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
void MemoryPrefStore::DeleteKey(const std::string& key) { values_.erase(key); }
void MemoryPrefStore::DeleteAll() { values_.clear(); }

std::vector<std::string> MemoryPrefStore::Keys() {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  // std::map iterates in key order, which gives the sorted list that Keys promises.
  for (auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

}  // namespace qx
