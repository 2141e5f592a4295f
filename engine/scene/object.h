#pragma once
// Scene objects: name, tag, active flag, parent and ordered children, a rect transform and
// components. Parents own children; everything else holds a Weak<Object>.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace qx {

class Component;
class Engine;

/// Rect transform: anchors, pivot, anchored position and size delta as UI toolkits define them.
/// A "plain" transform ignores anchors and uses `anchoredPosition` as its local position.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  bool plain = false;
};

class Object : public Lifetime {
 public:
  explicit Object(std::string name = "Object");
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  std::string tag;

  // --- hierarchy ---
  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  int ChildCount() const { return int(children_.size()); }
  Object* Child(int i) const { return i >= 0 && i < ChildCount() ? children_[i].get() : nullptr; }
  /// Adds a new child at the end of the child list.
  Object* CreateChild(const std::string& childName);
  /// Moves this object under `newParent` (end of its list). With worldPositionStays the world
  /// position, rotation and scale are kept.
  void SetParent(Object* newParent, bool worldPositionStays = true);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void SetSiblingIndex(int index);
  int SiblingIndex() const;
  /// Finds a descendant by a slash path relative to this object ("Panel/okButton").
  Object* Find(const std::string& path) const;
  /// Depth-first search of this object and its descendants by name.
  Object* FindDeep(const std::string& objectName, bool includeInactive = true);
  /// Slash path from the scene root ("Canvas/Panel/okButton" without the root).
  std::string Path() const;
  bool IsChildOf(const Object* ancestor) const;
  Object* Root();
  /// The engine whose tree holds this object (through its root), nullptr while it is not in one
  /// (a scene or template being built aside).
  Engine* engine() const;
  /// A root marks the engine of its tree (the engine does this for its canvases).
  void SetTreeEngine(Engine* engine) { treeEngine_ = engine; }

  // --- activity ---
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // --- transform ---
  RectTransform rect;
  float localRotation = 0;  ///< degrees, counter-clockwise, about the screen axis
  Vec2 localScale{1, 1};

  /// Local position of the pivot in the parent's space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 p);
  /// World (canvas) position of the pivot.
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  float Rotation() const;  ///< world rotation in degrees
  void SetRotation(float worldDegrees);
  Vec2 LossyScale() const;
  /// This object's rectangle in its own local space (pivot at the origin).
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  /// Sets the size keeping anchors (sizeDelta adjusted).
  void SetSize(Vec2 size);
  Affine LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  /// Axis-aligned bounds of the rect in world space.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vec2 world) const;

  // --- components ---
  template <class T>
  T* AddComponent();
  Component* AddComponentByName(const std::string& typeName);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Component* GetComponentByName(const std::string& typeName) const;

  /// Appends an already built subtree without running its lifecycle (the loader does that).
  Object* AdoptChild(std::unique_ptr<Object> child);
  /// Adds a component without running its lifecycle (the loader does that).
  Component* AdoptComponent(std::unique_ptr<Component> c);
  /// A child that is not brought to life (the loader fills it first).
  Object* CreateChildDetached(const std::string& childName) { return AdoptChild(std::make_unique<Object>(childName)); }
  /// Sets the active flag without callbacks (objects not yet live).
  void activeSelf_ForLoader(bool on) { activeSelf_ = on; }
  /// Whether the object has been brought to life.
  bool Created() const { return created_; }
  /// Detaches a child and hands its ownership back.
  std::unique_ptr<Object> ReleaseChild(Object* child);

  // --- engine bookkeeping ---
  bool destroyRequested() const { return destroyRequested_; }
  /// The scene-file description this object was built from (used to clone it).
  std::shared_ptr<const nlohmann::json> source;
  std::string sourceFile;

 private:
  friend class Engine;
  friend class Component;
  friend class SceneBuilder;
  Component* Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);

  Object* parent_ = nullptr;
  Engine* treeEngine_ = nullptr;  // set on a tree's root only
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool created_ = false;  ///< components got OnCreate
};

}  // namespace qx

#include "engine/scene/component.h"

namespace qx {

template <class T>
T* Object::AddComponent() {
  return static_cast<T*>(Attach(std::make_unique<T>()));
}
template <class T>
T* Object::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) return t;
  return nullptr;
}
template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) out.push_back(t);
  return out;
}
template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto& ch : children_)
    for (auto* t : ch->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}
template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace qx
