#pragma once
// Components: behaviour attached to an object. Lifecycle: OnCreate (on load or clone, once the
// object is first active) → OnStart (before the first OnUpdate) → OnUpdate every frame →
// OnLateUpdate after all updates → OnFixedUpdate each physics step → OnDestroy.
#include <functional>
#include <limits>
#include <string>

#include "engine/core/context.h"
#include "engine/core/handle.h"
#include "engine/scene/sequence.h"

namespace qx {

class Object;
class Engine;
class Context;
class Random;
class Input;
struct Time;
class Collider2D;
class Graphic;
struct Collision2D;
struct ComponentType;

/// A time that never comes: only input can change what waits for it.
inline constexpr double kNeverDue = std::numeric_limits<double>::infinity();

class Component : public Lifetime {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Object* gameObject() const { return object_; }
  /// Registered type name ("Image", "Level0", ...), or "" for unregistered types.
  const std::string& TypeName() const;
  const ComponentType* Type() const { return type_; }

  // --- what the component's tree gives it (as a node reaches its tree) ---
  /// The engine of the tree this component's object is in; nullptr while it is in none.
  Engine* engine() const;
  /// The running game's context; only for a component in an engine's tree.
  Context& context() const;
  const Input& GetInput() const;
  const Time& GetTime() const;
  Random& random() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // --- lifecycle ---
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // --- physics callbacks (raised after the step, to every component of both objects) ---
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  /// Pointer pressed on, dragged over and released from this object's collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}

  /// Real seconds until this component needs a frame when no input comes: 0 while it changes
  /// something every frame, kNeverDue while only input can change what it does. A type with an
  /// every-frame step of its own (OnUpdate, OnLateUpdate, OnFixedUpdate) needs every frame while
  /// it runs, unless it says better here; a type without one needs none.
  virtual double NextDue() const;

  /// A drawn element (image, raw image, text) answers itself, so the renderer asks each
  /// component once instead of trying every drawn type on it every frame.
  virtual Graphic* AsGraphic() { return nullptr; }

  // --- timed sequences owned by this component ---
  /// Starts a sequence; it runs on scaled game time and stops when this component is destroyed,
  /// disabled, or its object is deactivated.
  SequenceHandle StartSequence(TimedSequence seq);
  void StopAllSequences();

  bool started() const { return started_; }

 private:
  friend class Object;
  friend class Engine;
  friend struct ComponentRegistry;
  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace qx
