/*
 * Each overridden physics callback invokes the event of the matching name and hands its argument
 * on by reference, keeping no state in between.
 */
#pragma once
// Relays the physics callbacks of its object as events, unfiltered: listeners pick what they want.
#include "engine/scene/registry.h"
#include "game/interaction/relay_events.h"

namespace qx {

class TriggerEmitter : public Component {
 public:
  // Event fields end in a small d and callbacks in a capital D; that one letter is all that tells
  // the two apart.
  Collider2DEvent OnTriggerEnter2d;
  Collider2DEvent OnTriggerStay2d;
  Collider2DEvent OnTriggerExit2d;
  Collision2DEvent OnCollisionEnter2d;
  Collision2DEvent OnCollisionStay2d;
  Collision2DEvent OnCollisionExit2d;

  static void Bind(Binder& b);

  void OnTriggerEnter2D(Collider2D& other) override { OnTriggerEnter2d.Invoke(other); }
  void OnTriggerStay2D(Collider2D& other) override { OnTriggerStay2d.Invoke(other); }
  void OnTriggerExit2D(Collider2D& other) override { OnTriggerExit2d.Invoke(other); }
  void OnCollisionEnter2D(const Collision2D& c) override { OnCollisionEnter2d.Invoke(c); }
  void OnCollisionStay2D(const Collision2D& c) override { OnCollisionStay2d.Invoke(c); }
  void OnCollisionExit2D(const Collision2D& c) override { OnCollisionExit2d.Invoke(c); }
};

}  // namespace qx
