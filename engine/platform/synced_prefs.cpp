/*
 * Each write goes to the inner store and then raises one shared flag, even when the deleted key
 * was not there; TakeStale hands the flag over and clears it.
 */
#include "engine/platform/synced_prefs.h"

#include <utility>

namespace qx {

void SyncedPrefStore::SetInt(const std::string& key, int value) {
  inner_->SetInt(key, value);
  stale_ = true;
}

void SyncedPrefStore::SetString(const std::string& key, const std::string& value) {
  inner_->SetString(key, value);
  stale_ = true;
}

void SyncedPrefStore::DeleteKey(const std::string& key) {
  inner_->DeleteKey(key);
  stale_ = true;
}

void SyncedPrefStore::DeleteAll() {
  inner_->DeleteAll();
  stale_ = true;
}

bool SyncedPrefStore::TakeStale() { return std::exchange(stale_, false); }

}  // namespace qx
