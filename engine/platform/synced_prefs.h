#pragma once
// A store whose file lives in memory until the platform copies it out (the browser keeps its
// files in IndexedDB): every write passes through to the real store and marks the copy stale,
// so the platform syncs once after the frame that wrote.
#include <memory>

#include "engine/platform/prefs.h"

namespace qx {

class SyncedPrefStore : public PrefStore {
 public:
  explicit SyncedPrefStore(std::unique_ptr<PrefStore> inner) : inner_(std::move(inner)) {}

  int GetInt(const std::string& key, int defaultValue = 0) override { return inner_->GetInt(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue = "") override {
    return inner_->GetString(key, defaultValue);
  }
  bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() override { return inner_->Keys(); }
  PrefStatus Status() const override { return inner_->Status(); }
  std::string LastError() const override { return inner_->LastError(); }

  /// True once after one or more writes: the platform then copies the file out.
  bool TakeStale();
  PrefStore& inner() { return *inner_; }

 private:
  std::unique_ptr<PrefStore> inner_;
  bool stale_ = false;
};

}  // namespace qx
