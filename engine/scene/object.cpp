/*
 * Keeps a tree of objects in which each parent owns its children and components, and works out
 * world transforms, active state and the owning engine by walking parent links on every call.
 * Nothing derived is cached, so a change to a parent shows at once in its descendants. Changes to
 * a live tree are passed to the engine found at the root, which runs the lifecycle; the Adopt
 * functions link parts without that call. Code that moves an object or flips its flag must read
 * the old state first, then change the links, then call PropagateActive.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace qx {

Object::Object(std::string n) : name(std::move(n)) {}
// Marks the object and its components dead before the member vectors free them.
Object::~Object() {
  MarkDead();
  for (auto& c : components_) c->MarkDead();
}

Object* Object::CreateChild(const std::string& childName) {
  auto child = std::make_unique<Object>(childName);
  // Set before Awaken, since engine() and activeInHierarchy() both start from this link.
  child->parent_ = this;
  child->created_ = false;
  Object* raw = child.get();
  children_.push_back(std::move(child));
  // A child created at run time under a live object is live at once.
  if (created_ && activeInHierarchy()) {
    if (auto* e = engine()) e->Awaken(*raw);
  }
  return raw;
}

// Makes no engine call even when this object is live, so the caller has to bring the subtree to
// life.
Object* Object::AdoptChild(std::unique_ptr<Object> child) {
  child->parent_ = this;
  Object* raw = child.get();
  children_.push_back(std::move(child));
  return raw;
}

// Looks at direct children only and returns nullptr for anything else. No activity callback runs,
// and the released object becomes a root that no longer reaches this tree's engine.
std::unique_ptr<Object> Object::ReleaseChild(Object* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [child](auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

// Refuses null, itself and its own descendants: a cycle would make every walk up the parents
// endless. Naming the current parent just moves the object to the end of the list.
void Object::SetParent(Object* newParent, bool worldPositionStays) {
  if (!newParent || newParent == parent_ || newParent == this || newParent->IsChildOf(this)) {
    if (newParent == parent_ && parent_) SetAsLastSibling();
    return;
  }
  // World values and activity depend on the parent chain, so they are read before the links
  // change.
  Vec2 worldPos = Position();
  float worldRot = Rotation();
  Vec2 worldScale = LossyScale();
  bool wasActive = activeInHierarchy();
  std::unique_ptr<Object> self;
  if (parent_) {
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
    if (it == sib.end()) return;
    // Ownership is taken out first; erasing the entry while it still held the pointer would
    // destroy this object.
    self = std::move(*it);
    sib.erase(it);
  } else {
    return;  // roots are owned by the engine; they are moved with Engine::Adopt
  }
  parent_ = newParent;
  newParent->children_.push_back(std::move(self));
  if (worldPositionStays) {
    Vec2 ps = newParent->LossyScale();
    // Divides out the new parent's scale: world scale 2 under a parent of scale 4 gives 0.5
    // locally. An axis the parent scales to zero cannot be divided, so it falls back to 1.
    localScale = {ps.x != 0 ? worldScale.x / ps.x : 1, ps.y != 0 ? worldScale.y / ps.y : 1};
    localRotation = worldRot - newParent->Rotation();
    SetPosition(worldPos);
  }
  // Runs after relinking, so the engine is looked up through the new root, and only a real change
  // of effective state is reported.
  PropagateActive(wasActive);
}

// A root counts as index 0; -1 means the parent's list does not hold this object.
int Object::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return int(i);
  return -1;
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  int cur = SiblingIndex();
  if (cur < 0) return;
  // The index is the final position, counted after removal: moving A to 2 in A B C D gives B C A
  // D. Clamping to size - 1 keeps the insert valid once the list is one shorter.
  index = std::clamp(index, 0, int(sib.size()) - 1);
  auto self = std::move(sib[cur]);
  sib.erase(sib.begin() + cur);
  sib.insert(sib.begin() + index, std::move(self));
}
// The huge index is clamped to the last position.
void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes one path segment per level: "Panel/okButton" looks for "Panel" here, then "okButton"
// inside it. The first sibling that matches is the only one followed, with no backtracking to a
// later one of the same name. Inactive objects are found; those awaiting destruction are skipped.
Object* Object::Find(const std::string& path) const {
  const Object* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Object* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name == part && !ch->destroyRequested_) {
        next = ch.get();
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Object*>(cur);
}

// With includeInactive false, an inactive object hides its whole subtree, but ancestors of the
// starting object are not checked. An object awaiting destruction is not returned, though its
// children are still searched.
Object* Object::FindDeep(const std::string& objectName, bool includeInactive) {
  if (!includeInactive && !activeSelf_) return nullptr;
  if (name == objectName && !destroyRequested_) return this;
  for (auto& ch : children_)
    if (auto* f = ch->FindDeep(objectName, includeInactive)) return f;
  return nullptr;
}

std::string Object::Path() const {
  if (!parent_) return "";
  std::string up = parent_->Path();
  // The root contributes an empty string, so its direct children start the path without a leading
  // slash.
  return up.empty() ? name : up + "/" + name;
}

// Starts at the parent, so an object is not a child of itself.
bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

Engine* Object::engine() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->treeEngine_;
}

Object* Object::Root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag flips. Under an inactive ancestor the state is false before and after, so
  // the engine hears nothing.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  PropagateActive(was);
}

void Object::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  if (auto* e = engine()) e->OnActiveChanged(*this, now);
}

// --- transform ---

static Vec2 ParentSize(const Object* parent) { return parent ? parent->LocalRect().Size() : Vec2{}; }

// Gives the point in the parent's space from which anchoredPosition is measured: the pivot's
// fraction of the way between the anchors. For a parent 200 wide with a centred pivot, anchors 0
// and 1 and an own pivot of 0.25 give x = -100 + 0.25 * 200 = -50. Callers must have checked that
// there is a parent.
static Vec2 AnchorReference(const Object& o) {
  const Object* p = o.Parent();
  Rect pr = p->LocalRect();
  Vec2 t{o.rect.anchorMin.x + (o.rect.anchorMax.x - o.rect.anchorMin.x) * o.rect.pivot.x,
         o.rect.anchorMin.y + (o.rect.anchorMax.y - o.rect.anchorMin.y) * o.rect.pivot.y};
  return pr.Min() + Vec2::Scale(pr.Size(), t);
}

Vec2 Object::LocalPosition() const {
  if (rect.plain || !parent_) return rect.anchoredPosition;
  return AnchorReference(*this) + rect.anchoredPosition;
}

void Object::SetLocalPosition(Vec2 p) {
  if (rect.plain || !parent_)
    rect.anchoredPosition = p;
  else
    rect.anchoredPosition = p - AnchorReference(*this);
}

// Adds the anchor span times the parent's size to sizeDelta, recursing through stretched parents.
// With anchors 0 to 1, a parent 200 wide and a sizeDelta of -20, the width is 180 and a centred
// pivot puts the left edge at -90.
Rect Object::LocalRect() const {
  Vec2 size = rect.sizeDelta;
  if (!rect.plain && parent_) size += Vec2::Scale(rect.anchorMax - rect.anchorMin, ParentSize(parent_));
  Vec2 min = -Vec2::Scale(rect.pivot, size);
  return {min.x, min.y, size.x, size.y};
}

// Inverse of LocalRect: asking for 150 while fully stretched in a parent of 200 stores -50. The
// pivot stays where it is.
void Object::SetSize(Vec2 size) {
  Vec2 stretch = (!rect.plain && parent_) ? Vec2::Scale(rect.anchorMax - rect.anchorMin, ParentSize(parent_)) : Vec2{};
  rect.sizeDelta = size - stretch;
}

Affine Object::LocalToWorld() const {
  Affine local = Affine::TRS(LocalPosition(), localRotation, localScale);
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec2 Object::Position() const {
  Affine m = LocalToWorld();
  // The pivot is the local origin, so the matrix translation is its world position.
  return {m.tx, m.ty};
}

void Object::SetPosition(Vec2 world) { SetLocalPosition(parent_ ? parent_->WorldToLocal().Apply(world) : world); }

// A plain sum that is not wrapped: 200 under 200 gives 400.
float Object::Rotation() const {
  float r = localRotation;
  for (const Object* o = parent_; o; o = o->parent_) r += o->localRotation;
  return r;
}

void Object::SetRotation(float worldDegrees) { localRotation = worldDegrees - (parent_ ? parent_->Rotation() : 0.f); }

// Multiplies scales axis by axis and leaves rotation out.
Vec2 Object::LossyScale() const {
  Vec2 s = localScale;
  for (const Object* o = parent_; o; o = o->parent_) s = Vec2::Scale(s, o->localScale);
  return s;
}

Rect Object::WorldRect() const {
  Rect r = LocalRect();
  Affine m = LocalToWorld();
  // Under rotation any corner can be the extreme one, so all four are transformed.
  Vec2 c[4] = {m.Apply(r.Min()), m.Apply({r.x + r.w, r.y}), m.Apply(r.Max()), m.Apply({r.x, r.y + r.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Object::ContainsWorldPoint(Vec2 world) const {
  Affine m = LocalToWorld();
  if (m.a * m.d - m.b * m.c == 0) return false;  // scaled to nothing: no area to hit
  // Testing in local space follows the rotated rectangle itself, not its larger world bounds.
  return LocalRect().Contains(m.Inverse().Apply(world));
}

// --- components ---

Component* Object::Attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  // Components made by the registry already carry their type; those from AddComponent<T> are
  // looked up here by their dynamic class.
  if (!c->type_) ComponentRegistry::SetType(*c, ComponentRegistry::Get().Find(std::type_index(typeid(*c))));
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (created_ && activeInHierarchy()) {
    if (auto* e = engine()) e->AwakenComponent(*raw);
  }
  return raw;
}

Component* Object::AdoptComponent(std::unique_ptr<Component> c) {
  c->object_ = this;
  if (!c->type_) ComponentRegistry::SetType(*c, ComponentRegistry::Get().Find(std::type_index(typeid(*c))));
  components_.push_back(std::move(c));
  return components_.back().get();
}

Component* Object::AddComponentByName(const std::string& typeName) {
  auto c = ComponentRegistry::Get().Create(typeName);
  if (!c) return nullptr;
  return Attach(std::move(c));
}

// Compares the exact type name, unlike GetComponent<T>, which also accepts derived classes.
Component* Object::GetComponentByName(const std::string& typeName) const {
  for (auto& c : components_)
    if (c->Alive() && c->TypeName() == typeName) return c.get();
  return nullptr;
}

}  // namespace qx
