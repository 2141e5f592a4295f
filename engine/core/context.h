#pragma once
// What one running game owns besides its scene tree: the platform's services, the asset folder
// with what was read of it, the seeded random source, the queue worker threads hand work to, and the parts the modules
// above the scene layer keep per game (sound, saved values, tweens, the game's own state). The engine owns its context;
// App makes the engine and hands the context down, and components reach it through their object
// (Component::context()), never through a global.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/services.h"

namespace qx {

class Engine;

class Context {
 public:
  explicit Context(Engine* engine = nullptr);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  /// The platform's services; a stand-in that records and opens nothing until one is set.
  SystemServices& services() const { return *services_; }
  /// The engine that owns this context (nullptr for one made on its own).
  Engine* engine() const { return engine_; }
  /// Installs the platform's services (not owned); nullptr restores the stand-in.
  void SetServices(SystemServices* services);

  /// The game's asset folder, the names it holds, its parsed templates and the files still coming.
  /// Made with the context, so the start-up worker may read it while the main thread waits.
  Assets& assets() { return assets_; }
  const Assets& assets() const { return assets_; }

  Random& random() { return random_; }

  /// Work from other threads runs here on the main thread at the start of each frame. Threads
  /// keep the shared queue, so a late post after the game ended is dropped, not a crash.
  MainThreadQueue& mainThread() { return *mainThread_; }
  std::shared_ptr<MainThreadQueue> sharedMainThread() const { return mainThread_; }

  /// A part of type T this context keeps: made on first use, destroyed with the context (the
  /// parts in reverse order of their making). Main thread only.
  template <class T>
  T& Part() {
    for (auto& p : parts_)
      if (p.type == typeid(T)) return *static_cast<T*>(p.object.get());
    parts_.push_back({typeid(T), Owned(new T(), [](void* o) { delete static_cast<T*>(o); })});
    return *static_cast<T*>(parts_.back().object.get());
  }
  /// The part if it was made, else nullptr.
  template <class T>
  T* FindPart() const {
    for (auto& p : parts_)
      if (p.type == typeid(T)) return static_cast<T*>(p.object.get());
    return nullptr;
  }

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  struct PartSlot {
    std::type_index type;
    Owned object;
  };
  Engine* engine_;
  std::unique_ptr<SystemServices> standIn_;
  SystemServices* services_ = nullptr;
  Assets assets_;
  Random random_;
  std::shared_ptr<MainThreadQueue> mainThread_;
  std::vector<PartSlot> parts_;
};

}  // namespace qx
