// Contact bookkeeping: after each step the touching pairs are compared with the previous
// step's, and enter, stay and exit callbacks go out from here, never from inside the step.
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/units.h"

namespace qx {
namespace {

// The fixture's user data holds its collider; it can be null, so callers check before use.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// A collider without a Rigidbody2D counts as standing still, even while code or a drag moves it.
Vec2 BodyVelocity(const Collider2D& c) {
  Rigidbody2D* rb = c.attachedRigidbody();
  return rb ? rb->velocity() : Vec2{};
}

// Every active and enabled component of the collider's object, and of its body's object.
void ForEachListener(Collider2D& c, const std::function<void(Component&)>& fn) {
  std::vector<Object*> targets{c.gameObject()};
  if (Rigidbody2D* rb = c.attachedRigidbody(); rb && rb->gameObject() != c.gameObject())
    targets.push_back(rb->gameObject());
  // Callbacks may add, remove or destroy components, so the list is fixed first through weak
  // references. Each entry is tested again just before its call: one disabled by an earlier
  // listener is skipped.
  std::vector<Weak<Component>> comps;
  for (Object* o : targets)
    for (auto& comp : o->Components()) comps.emplace_back(comp.get());
  for (auto& w : comps)
    if (Component* comp = w.Get(); comp && comp->isActiveAndEnabled()) fn(*comp);
}

}  // namespace

void PhysicsSystem::Listener::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (fa->IsSensor() || fb->IsSensor()) return;
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  // A manifold without points has no contact position, so the centre of A's body stands in.
  b2Vec2 at = contact->GetManifold()->pointCount > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
  Vec2 va = ToCanvas(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
  Vec2 vb = ToCanvas(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
  PairKey key = KeyOf(*a, *b);
  // Stored from the view of the lower id: if A has id 7 and B id 3, the key is (3, 7) and the
  // value vb - va. emplace keeps the first value when several fixtures of one pair begin contact.
  system_.beginVelocity_.emplace(key, key.first == a->physicsId_ ? va - vb : vb - va);
}

// Puts the smaller id first, so both orders of a pair share one key and maps run in id order, not
// by address.
PhysicsSystem::PairKey PhysicsSystem::KeyOf(const Collider2D& a, const Collider2D& b) {
  return {std::min(a.physicsId_, b.physicsId_), std::max(a.physicsId_, b.physicsId_)};
}

Vec2 PhysicsSystem::RelativeVelocity(const Collider2D& a, const Collider2D& b) const {
  return BodyVelocity(a) - BodyVelocity(b);
}

// Folds the contacts of all fixtures into one entry per collider pair, so a polygon split into
// three parts still gives one callback per side, with the points of its parts collected.
std::map<PhysicsSystem::PairKey, PhysicsSystem::Touching> PhysicsSystem::GatherTouching() {
  std::map<PairKey, Touching> now;
  for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    // The contact list also holds pairs whose bounding boxes overlap without the shapes touching.
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    Collider2D* a = ColliderOf(c->GetFixtureA());
    Collider2D* b = ColliderOf(c->GetFixtureB());
    if (!a || !b || a == b) continue;
    PairKey key = KeyOf(*a, *b);
    Touching& t = now[key];
    // A null a marks an entry just created by now[key]; later contacts of the pair only add
    // points.
    if (!t.a) {
      t.a = key.first == a->physicsId_ ? a : b;
      t.b = t.a == a ? b : a;
      t.trigger = a->isTrigger || b->isTrigger;
    }
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    for (int i = 0; i < c->GetManifold()->pointCount; ++i) t.points.push_back(ToCanvas(wm.points[i]));
  }
  AddSensorOverlaps(now);
  return now;
}

void PhysicsSystem::AddSensorOverlaps(std::map<PairKey, Touching>& out) {
  // Box2D leaves out pairs without a dynamic body; a trigger must still see a dragged picture.
  struct Query : b2QueryCallback {
    b2Fixture* self = nullptr;
    std::map<PairKey, Touching>* out = nullptr;
    bool ReportFixture(b2Fixture* other) override {
      b2Body* ba = self->GetBody();
      b2Body* bb = other->GetBody();
      // Pairs with a dynamic body already come from the contact list. Returning true tells Box2D
      // to continue the query.
      if (ba == bb || bb->GetType() == b2_dynamicBody || !bb->IsEnabled()) return true;
      Collider2D* a = ColliderOf(self);
      Collider2D* b = ColliderOf(other);
      if (!a || !b || a->gameObject() == b->gameObject()) return true;
      // The query compares bounding boxes only, so the shapes are tested exactly here. Child 0 is
      // enough, as circles and polygons have a single child.
      if (!b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0, ba->GetTransform(), bb->GetTransform()))
        return true;
      PairKey key = KeyOf(*a, *b);
      // Two overlapping triggers find each other in turn; both write the same values to the same
      // entry, so the pair is not doubled.
      Touching& t = (*out)[key];
      t.a = key.first == a->physicsId_ ? a : b;
      t.b = t.a == a ? b : a;
      t.trigger = true;
      return true;
    }
  } query;
  query.out = &out;
  for (auto& w : colliders_) {
    Collider2D* c = w.Get();
    if (!c || !c->isTrigger || !c->body_ || c->body_->GetType() == b2_dynamicBody || !c->body_->IsEnabled()) continue;
    for (b2Fixture* f : c->fixtures_) {
      query.self = f;
      world_->QueryAABB(&query, f->GetAABB(0));
    }
  }
}

// Updates pairs_ completely before the first callback, then delivers exits, enters and stays in
// that order. Callbacks can end pairs through EndPairsOf, so from then on nothing may hold a
// reference into pairs_ across a Deliver call.
void PhysicsSystem::DispatchContacts(std::map<PairKey, Touching> now) {
  struct Event {
    PairKey key;
    Phase phase;
  };
  std::vector<Event> events;
  std::vector<Pair> ended;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    auto found = now.find(it->first);
    // A changed trigger flag ends the pair and starts it anew: switching isTrigger on during a
    // touch sends OnCollisionExit2D, then OnTriggerEnter2D.
    bool gone = found == now.end() || found->second.trigger != it->second.trigger;
    if (gone) {
      if (it->second.entered) ended.push_back(it->second);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [key, t] : now) {
    auto [it, fresh] = pairs_.try_emplace(key);
    if (fresh) {
      it->second.a = Weak<Collider2D>(t.a);
      it->second.b = Weak<Collider2D>(t.b);
      it->second.trigger = t.trigger;
    }
    events.push_back({key, fresh ? Phase::Enter : Phase::Stay});
  }
  // Being stable, the sort keeps id order within a phase: stay (1,2), enter (1,3), stay (2,4)
  // becomes enter (1,3), stay (1,2), stay (2,4).
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& x, const Event& y) { return x.phase == Phase::Enter && y.phase == Phase::Stay; });

  for (Pair& p : ended) {
    Collider2D* a = p.a.Get();
    Collider2D* b = p.b.Get();
    if (!a || !b) continue;
    Vec2 rel = RelativeVelocity(*a, *b);
    Deliver(*a, *b, p.trigger, Phase::Exit, {}, rel);
    // The first delivery may have destroyed either collider, so both are tested again.
    if (p.a && p.b) Deliver(*b, *a, p.trigger, Phase::Exit, {}, -rel);
  }
  for (const Event& ev : events) {
    // Earlier callbacks may have disabled a collider: its pair is gone and must stay silent.
    auto it = pairs_.find(ev.key);
    if (it == pairs_.end()) continue;
    Pair& p = it->second;
    // A stay goes out only after the pair's enter did.
    if (ev.phase == Phase::Stay && !p.entered) continue;
    Collider2D* a = p.a.Get();
    Collider2D* b = p.b.Get();
    if (!a || !b) continue;
    // Copied because Deliver may erase the pair and leave p dangling.
    bool trigger = p.trigger;
    std::vector<Vec2> points = now[ev.key].points;
    Vec2 rel = RelativeVelocity(*a, *b);
    if (ev.phase == Phase::Enter) {
      // Set before delivery: if a listener disables a collider during its enter, EndPairsOf sees
      // the pair as entered and sends the matching exit.
      p.entered = true;
      // The step has already changed the velocities: a ball that hit the floor at 300 units/s may
      // be at rest by now, so the value noted in BeginContact is used.
      if (auto v = beginVelocity_.find(ev.key); v != beginVelocity_.end()) rel = v->second;
    }
    Deliver(*a, *b, trigger, ev.phase, points, rel);
    // If a's listeners ended the pair, both sides already had the exit: b hears nothing more.
    auto again = pairs_.find(ev.key);
    if (again == pairs_.end()) continue;
    Collider2D* a2 = again->second.a.Get();
    Collider2D* b2 = again->second.b.Get();
    if (a2 && b2) Deliver(*b2, *a2, trigger, ev.phase, points, -rel);
  }
}

// Takes the pairs out of pairs_ before any callback runs, so a listener that ends pairs again
// cannot cause a second exit.
void PhysicsSystem::EndPairsOf(Collider2D& c) {
  std::vector<Pair> ended;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.first == c.physicsId_ || it->first.second == c.physicsId_) {
      // A pair whose enter is still waiting in DispatchContacts is removed silently, as its
      // listeners never heard of it.
      if (it->second.entered) ended.push_back(it->second);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  // The collider's own object hears of it too, unless it is inactive or on its way out.
  bool ownSide = c.gameObject()->activeInHierarchy() && !c.gameObject()->destroyRequested();
  for (Pair& p : ended) {
    Collider2D* a = p.a.Get();
    Collider2D* b = p.b.Get();
    if (!a || !b) continue;
    Collider2D& other = a == &c ? *b : *a;
    // Seen from the other side, which hears first; the sign flips for the collider's own side.
    Vec2 rel = RelativeVelocity(other, c);
    Deliver(other, c, p.trigger, Phase::Exit, {}, rel);
    if (ownSide) Deliver(c, other, p.trigger, Phase::Exit, {}, -rel);
  }
}

void PhysicsSystem::Deliver(Collider2D& self, Collider2D& other, bool trigger, Phase phase,
                            const std::vector<Vec2>& points, Vec2 relativeVelocity) {
  if (trigger) {
    // Trigger callbacks get a bare reference to other, so delivery stops once a listener has
    // destroyed it.
    Weak<Collider2D> keep(&other);
    ForEachListener(self, [&](Component& comp) {
      if (!keep) return;
      switch (phase) {
        case Phase::Enter:
          comp.OnTriggerEnter2D(other);
          break;
        case Phase::Stay:
          comp.OnTriggerStay2D(other);
          break;
        case Phase::Exit:
          comp.OnTriggerExit2D(other);
          break;
      }
    });
    return;
  }
  Collision2D rec;
  // From the receiver's view, collider is the opposite one and otherCollider its own.
  rec.collider = &other;
  rec.otherCollider = &self;
  rec.contacts = points;
  rec.relativeVelocity = relativeVelocity;
  ForEachListener(self, [&](Component& comp) {
    switch (phase) {
      case Phase::Enter:
        comp.OnCollisionEnter2D(rec);
        break;
      case Phase::Stay:
        comp.OnCollisionStay2D(rec);
        break;
      case Phase::Exit:
        comp.OnCollisionExit2D(rec);
        break;
    }
  });
}

}  // namespace qx
