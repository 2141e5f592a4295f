#pragma once
// Shared fixtures for the physics tests: a component that writes every physics callback it
// gets into a log, and helpers to build objects and run frames.
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"

namespace qx::test {

/// Writes "<label>:<event>:<other object>" lines; Collision events also keep the record.
class Recorder : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string label;
  std::vector<Collision2D> collisions;

  void Note(const std::string& what, Object* other) {
    if (log) log->push_back(label + ":" + what + ":" + (other ? other->name : "?"));
  }
  void OnTriggerEnter2D(Collider2D& c) override { Note("enter", c.gameObject()); }
  void OnTriggerStay2D(Collider2D& c) override { Note("stay", c.gameObject()); }
  void OnTriggerExit2D(Collider2D& c) override { Note("exit", c.gameObject()); }
  void OnCollisionEnter2D(const Collision2D& c) override { collisions.push_back(c), Note("hit", c.gameObject()); }
  void OnCollisionStay2D(const Collision2D& c) override { Note("touch", c.gameObject()); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("part", c.gameObject()); }
  void OnMouseDown() override { Note("down", gameObject()); }
  void OnMouseDrag() override { Note("drag", gameObject()); }
  void OnMouseUp() override { Note("up", gameObject()); }
};

/// An object placed with its centre at `center` (world), `size` canvas units.
inline Object* Place(Engine& e, const std::string& name, Vec2 center, Vec2 size = {100, 100},
                     Object* parent = nullptr) {
  Object* o = e.CreateObject(name, parent);
  o->rect.sizeDelta = size;
  o->SetPosition(center);
  return o;
}

inline Collider2D* AddBox(Object* o, bool trigger = false) {
  auto* c = o->AddComponent<Collider2D>();
  c->isTrigger = trigger;
  return c;
}

inline Rigidbody2D* AddBody(Object* o, BodyType type = BodyType::Dynamic, float gravityScale = 1) {
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->bodyType = type;
  rb->gravityScale = gravityScale;
  return rb;
}

inline Recorder* Listen(Object* o, std::vector<std::string>& log, const std::string& label) {
  auto* r = o->AddComponent<Recorder>();
  r->log = &log;
  r->label = label;
  return r;
}

/// Runs frames of exactly one physics step each.
inline void Steps(Engine& e, int n) {
  for (int i = 0; i < n; ++i) {
    e.Frame(e.time.fixedDeltaTime);
    e.input.BeginFrame();
  }
}

/// Lines of the log with this prefix, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& l : log)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

/// The log with each run of equal lines kept once ("stay" x 20 becomes one "stay").
inline std::vector<std::string> Squeeze(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (auto& l : log)
    if (out.empty() || out.back() != l) out.push_back(l);
  return out;
}

}  // namespace qx::test
