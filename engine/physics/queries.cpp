// Point and ray queries, and the mouse-style press, drag and release events on colliders.
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/units.h"

namespace qx {
namespace {

// Position in drawing order: sibling indices from the root, persistent objects after the scene.
std::vector<int> DrawKey(const Object& o, const Object* persistentRoot) {
  // The walk goes from the object up to its root and is then reversed, so the key reads from the
  // root down. An object at sibling index 2, whose parent is at index 1 under the scene root, gets
  // {0, 1, 2}.
  std::vector<int> key;
  const Object* cur = &o;
  for (; cur->Parent(); cur = cur->Parent()) key.push_back(cur->SiblingIndex());
  // The root itself adds no sibling index; its flag is pushed last so that after the reversal it
  // outranks every index.
  key.push_back(cur == persistentRoot ? 1 : 0);
  std::reverse(key.begin(), key.end());
  return key;
}

int ComponentIndex(const Collider2D& c) {
  auto& comps = c.object().Components();
  for (size_t i = 0; i < comps.size(); ++i)
    if (comps[i].get() == &c) return int(i);
  return 0;
}

// Topmost first: later in drawing order wins; one object's colliders keep component order.
void SortTopmostFirst(std::vector<Collider2D*>& hits, const Engine& e) {
  const Object* persistent = &const_cast<Engine&>(e).PersistentRoot();
  std::vector<std::pair<std::vector<int>, Collider2D*>> keyed;
  for (Collider2D* c : hits) {
    auto key = DrawKey(c->object(), persistent);
    // Negated because the sort is descending: components 1 and 3 of one object give -1 and -3, so
    // component 1 stays ahead. A child still beats its parent, as its key has a sibling index of 0
    // or more here, or is longer on a tie.
    key.push_back(-ComponentIndex(*c));
    keyed.emplace_back(std::move(key), c);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& x, auto& y) { return x.first > y.first; });
  for (size_t i = 0; i < hits.size(); ++i) hits[i] = keyed[i].second;
}

void SendToObject(Object& o, void (Component::*fn)()) {
  // A handler may destroy components or change the list, so the loop runs over weak handles taken
  // beforehand and checks each one just before its call.
  std::vector<Weak<Component>> comps;
  for (auto& c : o.Components()) comps.emplace_back(c.get());
  for (auto& w : comps)
    if (Component* c = w.Get(); c && c->isActiveAndEnabled()) (c->*fn)();
}

}  // namespace

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 world) {
  Sync();
  struct Query : b2QueryCallback {
    b2Vec2 p;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* f) override {
      auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
      // The tree query only finds nearby bounding boxes, so TestPoint decides. A collider with
      // several fixtures under the point is listed once.
      if (c && f->GetBody()->IsEnabled() && f->TestPoint(p) && std::find(hits.begin(), hits.end(), c) == hits.end())
        hits.push_back(c);
      return true;
    }
  } query;
  query.p = ToMeters(world);
  b2AABB box;
  box.lowerBound = query.p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = query.p + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&query, box);
  // Compares addresses only, and must come before the sort, which reads through the pointers.
  std::erase_if(query.hits, [this](Collider2D* c) {
    return std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end();
  });
  SortTopmostFirst(query.hits, engine());
  return query.hits;
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 world) {
  auto hits = OverlapPointAll(world);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
  std::vector<RaycastHit2D> out;
  std::vector<Collider2D*> inside = OverlapPointAll(origin);
  for (Collider2D* c : inside) out.push_back({c, origin, {}, 0});
  float len = direction.Length();
  // Without a usable ray the colliders around the origin are still returned, at distance 0.
  if (len <= 0 || distance <= 0) return out;
  Vec2 dir = direction / len;
  // Box2D needs a finite segment: clip the ray to well past the canvas.
  distance = std::min(distance, 1e6f);
  struct Cast : b2RayCastCallback {
    std::vector<RaycastHit2D> hits;
    float length = 0;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
      // The fraction is a share of the whole segment: 0.25 of a 400-unit ray is 100 canvas units.
      if (c) hits.push_back({c, ToCanvas(point), {normal.x, normal.y}, fraction * length});
      return 1;  // keep going: every hit is wanted
    }
  } cast;
  cast.length = distance;
  world_->RayCast(&cast, ToMeters(origin), ToMeters(origin + dir * distance));
  // Box2D reports hits in no fixed order. With the nearest first, the check for seen colliders
  // below keeps each one's closest hit and skips those already listed as containing the origin.
  std::stable_sort(cast.hits.begin(), cast.hits.end(), [](auto& x, auto& y) { return x.distance < y.distance; });
  for (auto& h : cast.hits) {
    bool known = std::find(colliders_.begin(), colliders_.end(), h.collider) != colliders_.end();
    bool seen = std::any_of(out.begin(), out.end(), [&](auto& o) { return o.collider == h.collider; });
    if (known && !seen) out.push_back(h);
  }
  return out;
}

void PhysicsSystem::OnInput(Engine& e) {
  const Input& in = e.input;
  // The press picks the target, and drag and release go to it even if the pointer has left it. A
  // press on nothing clears it. The press frame sends no drag, but a release in that same frame
  // still follows the press.
  if (in.mouseDown) {
    Collider2D* hit = OverlapPoint(in.mousePosition);
    mouseTarget_ = hit ? Weak<Object>(hit->gameObject()) : Weak<Object>();
    if (Object* o = mouseTarget_.Get()) SendToObject(*o, &Component::OnMouseDown);
  } else if (in.mouseHeld) {
    if (Object* o = mouseTarget_.Get()) SendToObject(*o, &Component::OnMouseDrag);
  }
  if (in.mouseUp) {
    if (Object* o = mouseTarget_.Get()) SendToObject(*o, &Component::OnMouseUp);
    mouseTarget_ = {};
  }
}

}  // namespace qx
