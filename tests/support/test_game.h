#pragma once
// One running game for a test, built and torn down as a whole: an engine with its context, the
// services recording what the game asks of the platform, an in-memory store and silent sound.
// Whatever the game made lives in that context and goes with it, so no test leaks state into the
// next, and two of them in one process share nothing.
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/context.h"
#include "engine/core/services.h"
#include "engine/platform/prefs.h"
#include "engine/scene/engine.h"

namespace qx::test {

/// Records like the platform's services; the data folder is the test's own.
class TestServices : public SystemServices {
 public:
  std::string folder = "/tmp";
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
  void Share(const std::string& text, const std::string&) override { Toast(text); }
  std::string DeviceModel() const override { return "test device"; }
  std::string OperatingSystem() const override { return "test os"; }
  Clock::time_point Now() const override { return Clock::now(); }
  void SendToBackground() override { ++sentToBackground; }
  std::string DataFolder() const override { return folder; }
  int sentToBackground = 0;
};

class TestGame {
 public:
  /// `store` and `services` (not owned) stand for the platform's; without them the game gets its own.
  explicit TestGame(PrefStore* store = nullptr, SystemServices* services = nullptr)
      : engine_(std::make_unique<Engine>()) {
    Context& c = engine_->context();
    c.SetServices(services ? services : &ownServices_);
    PrefStore::Set(c, store ? store : &ownStore_);
    Audio::In(c).Init({.silent = true});
  }
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  /// Reads the game's files from `folder` from now on; what was read of the old one is forgotten,
  /// the sound names with it.
  void UseAssets(const std::string& folder) {
    context().assets().SetRoot(folder);
    Audio::In(context()).ReloadManifest();
  }

  Engine& engine() { return *engine_; }
  Context& context() { return engine_->context(); }
  MemoryPrefStore& ownStore() { return ownStore_; }
  TestServices& ownServices() { return ownServices_; }

 private:
  // The engine (and the context with it) goes first: its components may still use the store.
  MemoryPrefStore ownStore_;
  TestServices ownServices_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace qx::test
