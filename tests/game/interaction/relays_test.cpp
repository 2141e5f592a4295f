/*
 * Checks two components that hand engine callbacks on to listeners: one for trigger and contact
 * events, one for presses on an element. The physics tests place objects and then run single
 * physics steps, since contacts are found in those steps and not when a position is set. The
 * button tests feed fingers through the fixture. Both kinds append to a log, so the order of calls
 * is checked along with their number.
 */
#include "engine/physics/collision.h"
#include "game/interaction/button_extended.h"
#include "game/interaction/trigger_emitter.h"
#include "tests/game/interaction/interaction_fixture.h"

namespace qx::test {
namespace {

using StringList = std::vector<std::string>;
using TriggerEmitterTest = InteractionTest;
using ButtonExtendedTest = InteractionTest;

TEST_F(TriggerEmitterTest, TwoListenersRunInOrderOnEveryEntry) {
  Object* area = Place("Area", {500, 500});
  area->AddComponent<Collider2D>()->isTrigger = true;
  auto* emitter = area->AddComponent<TriggerEmitter>();
  emitter->OnTriggerEnter2d.AddListener([&](Collider2D& c) { log.push_back("first:" + c.object().name); });
  emitter->OnTriggerEnter2d.AddListener([&](Collider2D& c) { log.push_back("second:" + c.object().name); });
  emitter->OnTriggerExit2d.AddListener([&](Collider2D& c) { log.push_back("exit:" + c.object().name); });
  int stays = 0;
  emitter->OnTriggerStay2d.AddListener([&](Collider2D&) { ++stays; });
  Object* ball = Place("Ball", {900, 500}, {50, 50});
  ball->AddComponent<Collider2D>();
  // The first step sees the two apart, so the move inside the loop is a real entry.
  StepPhysics();
  for (int round = 0; round < 2; ++round) {
    ball->SetPosition({500, 500});
    // The first step inside the area raises enter and the second raises stay, so two rounds give
    // two stays. The step after moving out raises exit.
    StepPhysics();
    StepPhysics();
    ball->SetPosition({900, 500});
    StepPhysics();
  }
  EXPECT_EQ(log, (StringList{"first:Ball", "second:Ball", "exit:Ball", "first:Ball", "second:Ball", "exit:Ball"}));
  EXPECT_EQ(stays, 2);
}

TEST_F(TriggerEmitterTest, ContactEventsCarryTheOtherCollider) {
  // The floor's top edge is at 420 and the ball's lower edge starts at 460, so the ball has 40
  // units to fall before it touches.
  Object* floor = Place("Floor", {500, 400}, {600, 40});
  floor->AddComponent<Collider2D>();
  auto* emitter = floor->AddComponent<TriggerEmitter>();
  std::vector<std::string> hits;
  emitter->OnCollisionEnter2d.AddListener([&](const Collision2D& c) {
    hits.push_back(c.gameObject()->name);
    EXPECT_FALSE(c.contacts.empty());
  });
  int stays = 0;
  emitter->OnCollisionStay2d.AddListener([&](const Collision2D&) { ++stays; });
  Object* ball = Place("Ball", {500, 480}, {40, 40});
  ball->AddComponent<Collider2D>();
  ball->AddComponent<Rigidbody2D>();
  for (int i = 0; i < 40; ++i) StepPhysics();
  // Forty steps let the ball land and rest. The lasting contact shows up as stays and must not
  // enter again.
  EXPECT_EQ(hits, StringList{"Ball"});
  EXPECT_GT(stays, 0);
  StringList exits;
  emitter->OnCollisionExit2d.AddListener([&](const Collision2D& c) { exits.push_back(c.gameObject()->name); });
  // Destroying a touching object still ends the contact in the next physics step, and the exit
  // event must still be able to give the object's name.
  e.Destroy(ball);
  StepPhysics();
  EXPECT_EQ(exits, StringList{"Ball"});
}

class ButtonExtendedFixture : public InteractionTest {
 protected:
  ButtonExtended* button = nullptr;

  void SetUp() override {
    InteractionTest::SetUp();
    Object* o = Place("Hold", {500, 500}, {200, 200});
    o->AddComponent<Image>();
    button = o->AddComponent<ButtonExtended>();
    button->onPress.AddListener([this] { log.push_back("press"); });
    button->onRelease.AddListener([this] { log.push_back("release"); });
    button->onEnter.AddListener([this] { log.push_back("enter"); });
    // The extended events carry the pointer data, so the log can tell fingers apart. For the same
    // press the plain event comes first.
    button->onPressExtended.AddListener(
        [this](const PointerEventData& d) { log.push_back("pressX:" + std::to_string(d.pointerId)); });
    button->onReleaseExtended.AddListener(
        [this](const PointerEventData& d) { log.push_back("releaseX:" + std::to_string(d.pointerId)); });
  }
};

TEST_F(ButtonExtendedFixture, ReleaseReachesThePressedElementWhereverTheFingerLifts) {
  Press(0, {500, 500});
  // Far outside the button, which spans 400 to 600 on both axes. The release goes to the element
  // that was pressed and not to whatever lies under the finger.
  MoveTo(0, {1000, 1800});
  Lift(0);
  EXPECT_EQ(log, (StringList{"enter", "press", "pressX:0", "release", "releaseX:0"}));
}

TEST_F(ButtonExtendedFixture, EachFingerPressesAndReleasesOnce) {
  Press(0, {450, 450});
  Press(1, {550, 550});
  // The fingers lift in reverse order, and each release carries the id of its own finger.
  Lift(1);
  Lift(0);
  EXPECT_EQ(log, (StringList{"enter", "press", "pressX:0", "enter", "press", "pressX:1", "release", "releaseX:1",
                             "release", "releaseX:0"}));
}

TEST_F(ButtonExtendedFixture, FingerSlidingOntoTheElementEntersWithoutPressing) {
  Press(0, {100, 100});
  MoveTo(0, {500, 500});
  // The press began outside the button, so lifting over it raises no release.
  Lift(0);
  EXPECT_EQ(log, StringList{"enter"});
}

TEST_F(ButtonExtendedFixture, DisabledWhileHeldDoesNotSwallowTheNextPress) {
  Press(0, {500, 500});
  button->SetEnabled(false);
  // The release comes while the button is off. The held state must not survive it, or the next
  // press would be taken for one already under way.
  Lift(0);
  button->SetEnabled(true);
  log.clear();
  Press(0, {500, 500});
  EXPECT_EQ(log, (StringList{"enter", "press", "pressX:0"}));
}

}  // namespace
}  // namespace qx::test
