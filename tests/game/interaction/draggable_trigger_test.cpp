/*
 * Checks that a press on a collider drags its object without an image, keeps the grab offset and
 * stops at the lift.
 */
#include "game/interaction/draggable_trigger.h"

#include "tests/game/interaction/interaction_fixture.h"

namespace qx::test {
namespace {

using DraggableTriggerTest = InteractionTest;

TEST_F(DraggableTriggerTest, ColliderDragKeepsTheGrabOffset) {
  Object* rock = Place("Rock", {500, 500});
  rock->AddComponent<Collider2D>();
  auto* drag = rock->AddComponent<DraggableTrigger>();
  Press(0, {530, 480});
  // Centre minus finger is (500, 500) - (530, 480) = (-30, 20), so the finger at (800, 300) puts
  // the rock at (770, 320).
  ExpectNear(drag->offset, {-30, 20});
  MoveTo(0, {800, 300});
  ExpectNear(rock->Position(), {770, 320});
  Lift(0);
  MoveTo(0, {100, 100});
  ExpectNear(rock->Position(), {770, 320});
}

TEST_F(DraggableTriggerTest, PressBesideTheColliderDoesNotDrag) {
  Object* rock = Place("Rock", {500, 500});
  rock->AddComponent<Collider2D>();
  rock->AddComponent<DraggableTrigger>();
  Press(0, {700, 700});
  MoveTo(0, {800, 800});
  ExpectNear(rock->Position(), {500, 500});
}

}  // namespace
}  // namespace qx::test
