/*
 * Runs a game as two object trees, one replaced with each scene and one that persists, plus a list
 * of systems called at fixed points. Frame drives input, component updates, animation, sequences
 * and fixed steps, then carries out queued destroys and finally a scene switch, so those changes
 * come after the frame's component work. Callbacks may change the trees at will, so walks that
 * call into components mostly gather weak handles first and check them again before use. NextDue
 * tells how long the loop may rest before another Frame is needed.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <map>

#include "engine/core/asset_arrivals.h"
#include "engine/core/canvas.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/scene/component.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"

namespace qx {
namespace {
// Filled at load time by each system's file and never changed after: no run state lives here.
std::vector<std::pair<std::type_index, SystemFactory>>& Factories() {
  // A local static is built on first call, so registration from another file's static initialiser
  // works whatever order those run in.
  static std::vector<std::pair<std::type_index, SystemFactory>> f;
  return f;
}
std::unique_ptr<Object> MakeCanvas(const std::string& name, Engine* engine) {
  auto root = std::make_unique<Object>(name);
  root->SetTreeEngine(engine);
  root->rect.plain = true;
  root->rect.pivot = {0, 0};
  root->rect.sizeDelta = kCanvasSize;
  return root;
}
}  // namespace

// The first factory for a type wins: a repeated registration is dropped and still returns true.
bool RegisterSystem(std::type_index type, SystemFactory factory) {
  for (auto& [t, f] : Factories())
    if (t == type) return true;
  Factories().emplace_back(type, std::move(factory));
  return true;
}

Engine::Engine() : context_(this) {
  sceneRoot_ = MakeCanvas("Scene", this);
  persistentRoot_ = MakeCanvas("DontDestroyOnLoad", this);
  sceneRoot_->created_ = persistentRoot_->created_ = true;
  // Factories run once per engine, so engines do not share system objects. Systems are later
  // called in this registration order.
  for (auto& [t, f] : Factories()) {
    systems_.push_back(f());
    systems_.back()->engine_ = this;
  }
}

Engine::Engine(const std::string& assetRoot) : Engine() { context_.assets().SetRoot(assetRoot); }

Engine::~Engine() {
  // Tear down with the tree still attached, so components can reach the engine in OnDestroy.
  for (auto& s : systems_) s->OnSceneUnloading(*this);
  FreeObject(sceneRoot_.release());
  FreeObject(persistentRoot_.release());
  // Systems go last because freeing the trees still reports destroyed objects to them.
  systems_.clear();
}

// --- lifecycle ---

void Engine::AwakenComponent(Component& c) {
  if (c.destroyed_ || !c.Alive()) return;
  if (!c.created_) {
    // Marked before the call, so a nested activation from inside OnCreate does not run it a second
    // time.
    c.created_ = true;
    c.OnCreate();
  }
  // Checked afresh because OnCreate may have disabled the component, destroyed it or deactivated
  // its object.
  if (c.enabled_ && c.Alive() && c.object_->activeInHierarchy()) c.OnEnable();
}

void Engine::Awaken(Object& root) {
  // Walks the active part of the subtree in tree order: objects never active before get
  // OnCreate and OnEnable on each component, the others OnEnable again.
  if (!root.activeInHierarchy()) return;
  std::function<void(Object&)> activate = [&](Object& o) {
    if (!o.activeSelf_ || !o.Alive()) return;
    // Read before the flag is set below. A component added to an object created earlier is caught
    // by its own created_ flag instead.
    bool fresh = !o.created_;
    o.created_ = true;
    // Callbacks may add or remove components, which would invalidate an iterator over components_;
    // weak handles turn null for those that are gone.
    std::vector<Weak<Component>> comps;
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (auto& wc : comps) {
      Component* c = wc.Get();
      if (!c || c->destroyed_) continue;
      if (fresh || !c->created_)
        AwakenComponent(*c);
      else if (c->enabled_ && o.activeInHierarchy())
        c->OnEnable();
    }
    // Taken after the components ran, so children they created just now are included. A child that
    // has since moved to another parent is skipped by the parent test below.
    std::vector<Weak<Object>> kids;
    for (auto& ch : o.children_) kids.emplace_back(ch.get());
    for (auto& wk : kids)
      if (Object* k = wk.Get(); k && k->parent_ == &o) activate(*k);
  };
  activate(root);
}

void Engine::OnActiveChanged(Object& obj, bool nowActive) {
  if (nowActive) {
    Awaken(obj);
    return;
  }
  std::function<void(Object&)> disable = [&](Object& o) {
    // The object being switched off is walked although its own flag is already off. A descendant
    // with its flag off was inactive before this change, so its subtree gets no second OnDisable.
    if (!o.activeSelf_ && &o != &obj) return;
    for (auto& c : o.components_) {
      sequences_.StopOwner(static_cast<const void*>(c.get()));
      if (c->created_ && c->enabled_ && !c->destroyed_) c->OnDisable();
    }
    for (auto& ch : o.children_) disable(*ch);
  };
  disable(obj);
}

// Lists parents before their children and leaves out the whole subtree of an inactive object. The
// handles are weak because the list outlives callbacks that may destroy its entries.
void Engine::CollectComponents(Object& o, std::vector<Weak<Component>>& out) {
  if (!o.activeSelf_) return;
  for (auto& c : o.components_)
    if (c->enabled_ && !c->destroyed_) out.emplace_back(c.get());
  for (auto& ch : o.children_) CollectComponents(*ch, out);
}

// Gathers both trees before the first call, so fn may change them. Disabled components are
// included; includeInactive concerns objects only.
void Engine::ForEachComponent(const std::function<void(Component&)>& fn, bool includeInactive) {
  std::vector<Weak<Component>> list;
  std::function<void(Object&)> walk = [&](Object& o) {
    if (!includeInactive && !o.activeSelf_) return;
    for (auto& c : o.components_)
      if (!c->destroyed_) list.emplace_back(c.get());
    for (auto& ch : o.children_) walk(*ch);
  };
  walk(*sceneRoot_);
  walk(*persistentRoot_);
  for (auto& w : list)
    if (auto* c = w.Get()) fn(*c);
}

void Engine::RunPhase(const std::vector<Weak<Component>>& list, void (Component::*fn)()) {
  for (auto& w : list) {
    Component* c = w.Get();
    // The state is tested again here because a component earlier in the list may have disabled
    // this one or its object since the list was made.
    if (!c || !c->created_ || !c->isActiveAndEnabled()) continue;
    (c->*fn)();
  }
}

// Runs OnStart once per component and returns how many ran, which tells StartNewScene whether
// another pass is worthwhile. The flag is set before the call so that OnStart cannot be entered
// twice.
int Engine::StartAll(const std::vector<Weak<Component>>& list) {
  int started = 0;
  for (auto& w : list) {
    Component* c = w.Get();
    if (c && c->created_ && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->OnStart();
      ++started;
    }
  }
  return started;
}

void Engine::StartNewScene() {
  // The first frame of a screen shows it complete: its components ran their first-frame step
  // (texts filled, panels closed, cards at their starting scale), and what they cloned there too.
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<Weak<Component>> list;
    CollectComponents(*sceneRoot_, list);
    CollectComponents(*persistentRoot_, list);
    if (StartAll(list) == 0) break;
  }
  ProcessDestroys();
}

void Engine::Frame(float dt) {
  // While this is set, LoadScene only records its request, so the tree is not replaced under the
  // loops below.
  inFrame_ = true;
  time.unscaledDeltaTime = dt;
  // Sequences and fixed steps follow the scaled time: with dt 0.02 and timeScale 0.5, deltaTime is
  // 0.01 while unscaledTime still advances by 0.02.
  time.deltaTime = dt * time.timeScale;
  time.time += time.deltaTime;
  time.unscaledTime += dt;

  context_.mainThread().Drain();
  for (auto& s : systems_) s->OnInput(*this);

  // One list serves start, update and late update. A component created during these phases is not
  // in it and gets its OnStart in a later frame.
  std::vector<Weak<Component>> list;
  CollectComponents(*sceneRoot_, list);
  CollectComponents(*persistentRoot_, list);
  StartAll(list);
  for (auto& w : list) {
    Component* c = w.Get();
    if (c && c->created_ && c->started_ && c->isActiveAndEnabled()) c->OnUpdate();
  }
  RunPhase(list, &Component::OnLateUpdate);

  for (auto& s : systems_) s->OnAnimate(*this, time.deltaTime, time.unscaledDeltaTime);
  // The owner pointer is cast straight back to Component, so sequences started here must be
  // registered with a Component pointer, as StartSequence does.
  sequences_.Advance(time.deltaTime, time.unscaledDeltaTime,
                     [](const void* owner) { return static_cast<const Component*>(owner)->isActiveAndEnabled(); });

  accumulator_ += time.deltaTime;
  int steps = 0;
  // With a fixed step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the
  // next frame. The small tolerance keeps float rounding from postponing a step that is exactly
  // due.
  while (accumulator_ + 1e-6f >= time.fixedDeltaTime && steps < 8) {
    accumulator_ -= time.fixedDeltaTime;
    ++steps;
    // Collected anew for each step, since the previous step may have created or removed
    // components.
    std::vector<Weak<Component>> fixed;
    CollectComponents(*sceneRoot_, fixed);
    CollectComponents(*persistentRoot_, fixed);
    RunPhase(fixed, &Component::OnFixedUpdate);
    for (auto& s : systems_) s->OnFixedStep(*this, time.fixedDeltaTime);
  }
  if (steps == 8) accumulator_ = 0;  // a long stall does not turn into a burst of catch-up steps

  // Due objects join the ordinary queue. Clearing the handle marks the entry for the erase below,
  // which also removes entries whose object died in the meantime.
  for (auto& d : delayed_)
    if (d.at <= time.time && d.obj) destroyQueue_.push_back(d.obj), d.obj = {};
  std::erase_if(delayed_, [](const Delayed& d) { return !d.obj; });
  // Destroys requested during the frame finish in the old scene before it can be replaced.
  ProcessDestroys();
  SwitchScene();
  ++time.frameCount;
  inFrame_ = false;
}

// Returns real seconds until the next needed frame, with 0 meaning at once. Cheap checks come
// first, and the search stops as soon as something is due.
double Engine::NextDue() {
  // A scene waiting for its files looks for them every frame: they come from outside, not as input.
  if (!pendingScene_.empty() || !waitingScene_.empty() || !destroyQueue_.empty() || !componentDestroyQueue_.empty())
    return 0;
  if (context_.mainThread().Pending() > 0 || input.Held()) return 0;
  auto running = [](const void* owner) { return static_cast<const Component*>(owner)->isActiveAndEnabled(); };
  double due = sequences_.NextDue(time.timeScale, running);
  // Converts game time to real time: an object due at 10 when the time is 7 and timeScale is 0.5
  // has 6 real seconds left. At timeScale 0 game time stands still, so delayed destroys do not
  // count.
  for (auto& d : delayed_)
    if (d.obj && time.timeScale > 0) due = std::min(due, std::max(0.0, (d.at - time.time) / time.timeScale));
  for (auto& s : systems_) {
    if (due <= 0) return 0;
    due = std::min(due, s->NextDue(*this));
  }
  // Components last: the scene's tree is the longest walk.
  std::function<bool(Object&)> walk = [&](Object& o) {
    // Returning false ends the whole walk because a frame is due already; an inactive object
    // returns true so that its siblings are still asked.
    if (!o.activeSelf_) return true;
    for (auto& c : o.components_) {
      if (!c->enabled_ || c->destroyed_ || !c->created_) continue;
      if (!c->started_) {
        due = 0;  // its first frame is still to come
        return false;
      }
      due = std::min(due, c->NextDue());
      if (due <= 0) return false;
    }
    for (auto& ch : o.children_)
      if (!walk(*ch)) return false;
    return true;
  };
  if (due > 0 && walk(*sceneRoot_)) walk(*persistentRoot_);
  // The comparison also turns a negative result into 0.
  return due > 0 && !FrameRunning() ? due : 0;
}

// --- destroy ---

void Engine::Destroy(Object* obj, float delay) {
  // The two roots cannot be destroyed this way.
  if (!obj || obj == sceneRoot_.get() || obj == persistentRoot_.get()) return;
  // The delay counts scaled game time. The request flag stays unset, so an immediate Destroy can
  // still overtake a delayed one.
  if (delay > 0) {
    delayed_.push_back({time.time + delay, Weak<Object>(obj)});
    return;
  }
  if (obj->destroyRequested_) return;
  obj->destroyRequested_ = true;
  destroyQueue_.emplace_back(obj);
}

// Asking twice queues two handles; the second is null by the time ProcessDestroys reaches it.
void Engine::Destroy(Component* comp) {
  if (!comp || comp->destroyed_) return;
  componentDestroyQueue_.emplace_back(comp);
}

void Engine::DestroyImmediate(Object* obj) {
  if (!obj || !obj->Alive() || !obj->parent_) return;
  Object* parent = obj->parent_;
  auto& sib = parent->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [obj](auto& p) { return p.get() == obj; });
  if (it == sib.end()) return;
  // Callbacks run while the object is still attached, so they can reach its parents and
  // activeInHierarchy still gives the right answer.
  NotifyDestroyed(*obj);
  // Moving the pointer out leaves an empty slot, which the next line erases. The object is thus
  // out of its parent's list before its destructor runs.
  std::unique_ptr<Object> owned = std::move(*it);
  sib.erase(std::find_if(sib.begin(), sib.end(), [](auto& p) { return !p; }));
  owned.reset();
}

// Children are notified before their parent. OnDisable goes to components that were active and
// enabled, OnDestroy to those that ever had OnCreate, and systems hear of the object before its
// own handle goes dead.
void Engine::NotifyDestroyed(Object& obj) {
  for (auto& ch : obj.children_) NotifyDestroyed(*ch);
  bool active = obj.activeInHierarchy();
  for (auto& c : obj.components_) {
    if (c->destroyed_) continue;
    sequences_.StopOwner(static_cast<const void*>(c.get()));
    if (active && c->created_ && c->enabled_) c->OnDisable();
    if (c->created_) c->OnDestroy();
    c->destroyed_ = true;
    c->MarkDead();
  }
  for (auto& s : systems_) s->OnObjectDestroyed(obj);
  obj.MarkDead();
}

// Takes ownership of a root, which has no parent list to be removed from.
void Engine::FreeObject(Object* obj) {
  if (!obj) return;
  NotifyDestroyed(*obj);
  delete obj;
}

void Engine::ProcessDestroys() {
  // Components first, then objects; destroying may queue more, so loop until quiet.
  for (int guard = 0; guard < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
    // The queue is moved aside because OnDisable and OnDestroy may add to it; additions wait for
    // the next round. What remains after 16 rounds stays queued for a later call.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& w : comps) {
      Component* c = w.Get();
      if (!c) continue;
      Object* o = c->object_;
      sequences_.StopOwner(static_cast<const void*>(c));
      if (c->created_ && c->enabled_ && o->activeInHierarchy()) c->OnDisable();
      if (c->created_) c->OnDestroy();
      c->destroyed_ = true;
      c->MarkDead();
      auto& v = o->components_;
      // Erasing the owning pointer frees the component, so this has to come after the last use of
      // c.
      v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& w : objs)
      if (Object* o = w.Get()) DestroyImmediate(o);
  }
}

// --- scenes ---

bool Engine::SceneExists(const std::string& name) { return SceneBuilder::SceneFileExists(context_.assets(), name); }

// True means the request was accepted, not that the scene is in place. Inside a frame the switch
// waits for the end and a later request replaces an earlier one; outside a frame it is tried at
// once, but may still wait for files.
bool Engine::LoadScene(const std::string& name) {
  if (!SceneExists(name)) {
    Log::Error("scene \"" + name + "\" does not exist");
    return false;
  }
  pendingScene_ = name;
  waitingScene_.clear();
  if (!inFrame_) SwitchScene();
  return true;
}

// Cancels requested switches and installs without asking whether the files have arrived. OnStart
// is left to the next frame or to LoadAndStartSceneNow.
bool Engine::LoadSceneNow(const std::string& name) {
  pendingScene_.clear();
  waitingScene_.clear();
  return InstallScene(name);
}

bool Engine::LoadAndStartSceneNow(const std::string& name) {
  if (!LoadSceneNow(name)) return false;
  StartNewScene();
  return true;
}

void Engine::SwitchScene() {
  // A scene whose files are not ready is parked in waitingScene_ and looked at again on each call;
  // once ready it becomes the pending one.
  if (pendingScene_.empty() && !waitingScene_.empty() && context_.assets().arrivals().ForScene(waitingScene_).ready)
    pendingScene_ = std::move(waitingScene_), waitingScene_.clear();
  if (pendingScene_.empty()) return;
  // The name is taken and the request cleared before installing, so a LoadScene made by the new
  // scene's callbacks is kept as a fresh request.
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  if (!context_.assets().arrivals().ForScene(name).ready) {
    waitingScene_ = std::move(name);
    return;
  }
  if (InstallScene(name)) StartNewScene();
}

bool Engine::InstallScene(const std::string& name) {
  std::string error;
  // The new scene is built aside first: a broken file leaves the current scene as it is.
  auto root = SceneBuilder::BuildScene(context_.assets(), name, error, this);
  if (!root) {
    Log::Error("cannot load scene \"" + name + "\": " + error);
    return false;
  }
  for (auto& s : systems_) s->OnSceneUnloading(*this);
  std::unique_ptr<Object> old = std::move(sceneRoot_);
  FreeObject(old.release());
  // These requests belonged to the scene just freed and are dropped before the new one wakes up.
  destroyQueue_.clear();
  delayed_.clear();
  sceneRoot_ = std::move(root);
  sceneRoot_->SetTreeEngine(this);
  sceneRoot_->created_ = true;
  sceneName_ = name;
  ++sceneGeneration_;
  Awaken(*sceneRoot_);
  for (auto& s : systems_) s->OnSceneLoaded(*this);
  // Moved out first, so a callback runs for one load only and one that registers another leaves it
  // for the next load.
  auto callbacks = std::move(sceneLoaded_);
  sceneLoaded_.clear();
  for (auto& cb : callbacks) cb(name);
  return true;
}

// Swaps the scene for an empty canvas, leaving the persistent tree alone. No OnSceneLoaded or
// scene-loaded callback is raised.
void Engine::ResetScene(const std::string& name) {
  for (auto& s : systems_) s->OnSceneUnloading(*this);
  FreeObject(sceneRoot_.release());
  sceneRoot_ = MakeCanvas(name, this);
  sceneRoot_->created_ = true;
  sceneName_ = name;
}

// Moves the whole top-level branch that holds obj, not obj alone. A branch already under the
// persistent root, or in neither tree, stays where it is.
void Engine::DontDestroyOnLoad(Object& obj) {
  Object* root = &obj;
  while (root->parent_ && root->parent_ != sceneRoot_.get() && root->parent_ != persistentRoot_.get())
    root = root->parent_;
  if (root->parent_ == sceneRoot_.get()) root->SetParent(persistentRoot_.get(), true);
}

// A ref with a slash is tried as a path first and then, like a plain name, searched for in depth.
// The scene comes before the persistent tree, which is also tried when the scene's match is
// inactive and inactive ones are not wanted.
Object* Engine::Find(const std::string& ref, bool includeInactive) {
  for (Object* r : {sceneRoot_.get(), persistentRoot_.get()}) {
    Object* o = ref.find('/') != std::string::npos ? r->Find(ref) : nullptr;
    if (!o) {
      for (auto& ch : r->children_)
        if ((o = ch->FindDeep(ref, includeInactive))) break;
    }
    if (o && (includeInactive || o->activeInHierarchy())) return o;
  }
  return nullptr;
}

Object* Engine::CreateObject(const std::string& name, Object* parent) {
  return (parent ? parent : sceneRoot_.get())->CreateChild(name);
}

namespace {
// Passes null through, so a failed clone reaches the caller as null.
Object* PlacedAt(Object* o, Vec2 worldPosition, float rotation) {
  if (o) {
    o->SetPosition(worldPosition);
    o->SetRotation(rotation);
  }
  return o;
}
}  // namespace

// Without a parent the clone goes under the scene root and so ends with the scene. Failure is
// logged and returns null.
Object* Engine::Instantiate(const TemplateRef& tpl, Object* parent) {
  std::string error;
  Object* o = SceneBuilder::InstantiateTemplate(context_.assets(), tpl.name, parent ? parent : sceneRoot_.get(), error);
  if (!o) Log::Error("cannot clone template \"" + tpl.name + "\": " + error);
  return o;
}

Object* Engine::Instantiate(const TemplateRef& tpl, Vec2 worldPosition, float rotation, Object* parent) {
  return PlacedAt(Instantiate(tpl, parent), worldPosition, rotation);
}

Object* Engine::Instantiate(const Object& original, Object* parent) {
  std::string error;
  Object* o = SceneBuilder::CloneObject(context_.assets(), original, parent ? parent : sceneRoot_.get(), error);
  if (!o) Log::Error("cannot clone object \"" + original.name + "\": " + error);
  return o;
}

Object* Engine::Instantiate(const Object& original, Vec2 worldPosition, float rotation, Object* parent) {
  return PlacedAt(Instantiate(original, parent), worldPosition, rotation);
}

}  // namespace qx
