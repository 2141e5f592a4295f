#pragma once
// The engine: owns the scene tree, time, input, timed sequences and the registered systems
// (UI events, tweens, physics, audio), and runs one frame in a fixed order:
// input → OnStart/OnUpdate → OnLateUpdate → tweens and sequences → fixed physics steps with
// contact dispatch → delayed and deferred destroys → scene switch.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace qx {

class Engine;
struct TemplateRef;

/// A per-engine service driven from the frame (UI events, tweens, physics, audio, ...).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// After input was fed, before components update (pointer routing).
  virtual void OnInput(Engine&) {}
  /// After every-frame callbacks (tweens).
  virtual void OnAnimate(Engine&, float /*scaledDt*/, float /*unscaledDt*/) {}
  /// One fixed physics step, after the components' OnFixedUpdate.
  virtual void OnFixedStep(Engine&, float /*dt*/) {}
  /// An object is about to be freed (remove bodies, sources, ...).
  virtual void OnObjectDestroyed(Object&) {}
  /// The scene is about to be replaced.
  virtual void OnSceneUnloading(Engine&) {}
  virtual void OnSceneLoaded(Engine&) {}
  /// Real seconds until the system changes something when no input comes (see Engine::NextDue).
  virtual double NextDue(Engine&) { return std::numeric_limits<double>::infinity(); }

  /// The engine that made this system.
  Engine& engine() const { return *engine_; }

 private:
  friend class Engine;
  Engine* engine_ = nullptr;
};

using SystemFactory = std::function<std::unique_ptr<EngineSystem>()>;
/// Registers a system type; every Engine creates one of each (call at file scope).
bool RegisterSystem(std::type_index type, SystemFactory factory);
#define QX_SYSTEM(T)                                 \
  [[maybe_unused]] static const bool qx_system_##T = \
      ::qx::RegisterSystem(typeid(T), [] { return std::make_unique<T>(); })

class Engine {
 public:
  Engine();
  /// An engine whose game reads its files from `assetRoot`.
  explicit Engine(const std::string& assetRoot);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// What this running game owns besides the tree (services, random source, main-thread queue,
  /// the parts of the modules above).
  Context& context() { return context_; }

  Time time;
  Input input;
  SequenceRunner& sequences() { return sequences_; }

  /// Runs one frame of `dt` real seconds (the headless runner uses exactly 1/60).
  void Frame(float dt);
  /// Real seconds until a frame can change anything when no input comes: 0 while something
  /// is live (a tween, a playing animation, an awake body, a held finger, a component that needs
  /// every frame, work queued for this thread, a scene waiting to load); the time of the next
  /// timed action or delayed destroy when only those wait; infinity when only input can change
  /// the scene. Frames skipped meanwhile may be made up by one frame of the whole time.
  double NextDue();

  // --- scenes ---
  /// Requests a scene; it replaces the current one at the end of this frame, and its components
  /// run their first-frame step (OnStart) before it is drawn. Unknown names are logged and ignored.
  /// Returns false for a name that does not exist. A scene that needs asset files still coming
  /// (AssetArrivals) waits for them with the current scene running, and switches in at the end of
  /// the frame they are all there; a later request replaces the waiting one.
  bool LoadScene(const std::string& name);
  /// Builds a scene at once (tests, start-up). Returns false and logs on error.
  bool LoadSceneNow(const std::string& name);
  /// The same, then its components run their first-frame step at once, as for a scene switched in
  /// (the start screen: its first picture can be prepared before the first frame).
  bool LoadAndStartSceneNow(const std::string& name);
  bool SceneExists(const std::string& name);
  const std::string& ActiveSceneName() const { return sceneName_; }
  /// Counts the scenes installed so far (a new value: a new screen is up).
  uint64_t SceneGeneration() const { return sceneGeneration_; }
  bool SceneLoadPending() const { return !pendingScene_.empty(); }
  const std::string& PendingSceneName() const { return pendingScene_; }
  /// The scene that waits for its asset files (empty when none does).
  const std::string& WaitingSceneName() const { return waitingScene_; }
  /// One-shot: called once after the next scene's objects were created.
  void OnNextSceneLoaded(std::function<void(const std::string&)> fn) { sceneLoaded_.push_back(std::move(fn)); }
  /// The current scene's root (a 1080 × 1920 canvas, origin bottom-left).
  Object& SceneRoot() { return *sceneRoot_; }
  Object& PersistentRoot() { return *persistentRoot_; }
  /// Keeps a root-level object (its root) across scene loads.
  void DontDestroyOnLoad(Object& obj);
  /// Finds an object by name or slash path in the scene, then among persistent objects.
  Object* Find(const std::string& nameOrPath, bool includeInactive = true);
  /// Replaces the scene root with an empty canvas (tests).
  void ResetScene(const std::string& name = "Test");

  // --- objects ---
  Object* CreateObject(const std::string& name, Object* parent = nullptr);
  /// Clones a template under `parent` keeping the template's own local placement.
  Object* Instantiate(const TemplateRef& tpl, Object* parent);
  /// Clones a template under `parent` at a world position and rotation.
  Object* Instantiate(const TemplateRef& tpl, Vec2 worldPosition, float rotation, Object* parent);
  /// Clones an existing object (as it was built, with its current placement and activity).
  Object* Instantiate(const Object& original, Object* parent);
  Object* Instantiate(const Object& original, Vec2 worldPosition, float rotation, Object* parent);
  /// Destroys at the end of the frame, or after `delay` seconds of game time.
  void Destroy(Object* obj, float delay = 0);
  void Destroy(Component* comp);
  /// Destroys at once.
  void DestroyImmediate(Object* obj);

  // --- what only the renderer knows ---
  /// A sprite's own size in canvas units, (0, 0) when unknown or when nothing draws this engine.
  /// The renderer that draws the engine answers (App attaches it).
  using SpriteSizeFn = std::function<Vec2(const std::string& sprite)>;
  void SetSpriteSizes(SpriteSizeFn fn) { spriteSizes_ = std::move(fn); }
  Vec2 SpriteNativeSize(const std::string& sprite) const { return spriteSizes_ ? spriteSizes_(sprite) : Vec2{}; }

  // --- systems ---
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  /// Walks live components of the scene and persistent roots in tree order.
  void ForEachComponent(const std::function<void(Component&)>& fn, bool includeInactive = false);

  // --- lifecycle plumbing used by Object and the loader ---
  void Awaken(Object& root);
  void AwakenComponent(Component& c);
  void OnActiveChanged(Object& obj, bool nowActive);
  bool FrameRunning() const { return inFrame_; }

 private:
  int StartAll(const std::vector<Weak<Component>>& list);
  void StartNewScene();
  void RunPhase(const std::vector<Weak<Component>>& list, void (Component::*fn)());
  void CollectComponents(Object& o, std::vector<Weak<Component>>& out);
  void ProcessDestroys();
  void SwitchScene();
  void FreeObject(Object* obj);
  void NotifyDestroyed(Object& obj);
  bool InstallScene(const std::string& name);

  Context context_;  // first in, last out: the tree and the systems use it while they go
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  SpriteSizeFn spriteSizes_;
  SequenceRunner sequences_;
  std::unique_ptr<Object> sceneRoot_, persistentRoot_;
  std::string sceneName_, pendingScene_, waitingScene_;
  std::vector<std::function<void(const std::string&)>> sceneLoaded_;
  std::vector<Weak<Object>> destroyQueue_;
  std::vector<Weak<Component>> componentDestroyQueue_;
  struct Delayed {
    double at;
    Weak<Object> obj;
  };
  std::vector<Delayed> delayed_;
  float accumulator_ = 0;
  uint64_t sceneGeneration_ = 0;
  bool inFrame_ = false;
};

/// Destroys through the engine of the object's own tree (nothing for one in no tree).
inline void Destroy(Object* obj, float delay = 0) {
  if (Engine* e = obj ? obj->engine() : nullptr) e->Destroy(obj, delay);
}

}  // namespace qx
