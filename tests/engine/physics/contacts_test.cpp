/*
 * Drives boxes and triggers through whole engine frames and compares the callbacks they raise with
 * exact expected logs. Each test builds its own Engine, places objects, attaches recorders that
 * share one EventLog, then steps and reads the log back. Because the recorders of both sides write
 * to the same log, it shows the order between objects as well as the events themselves. Tests that
 * care only about a later phase let the contact form first and clear the log before acting.
 */
#include <gtest/gtest.h>

#include "physics_test_util.h"

namespace qx::test {
namespace {

using EventLog = std::vector<std::string>;

// Says who moves the box: its body, through a velocity or MovePosition, or the test itself, by
// setting the object's position when there is no body.
enum class Mover { Dynamic, Kinematic, KinematicMoved, Bodiless };

struct MoverCase {
  const char* name;
  Mover mover;
};

// A 100-unit box crossing a 100-unit trigger area from left to right at 10 units per step.
TEST(Triggers, EnterStayExitInOrderForEveryKindOfMover) {
  std::vector<MoverCase> cases = {{"dynamic body", Mover::Dynamic},
                                  {"kinematic body", Mover::Kinematic},
                                  {"no body, moved by code", Mover::Bodiless}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    e.ResetScene();
    EventLog log;
    Object* area = Place(e, "area", {540, 500});
    AddBox(area, true);
    Listen(area, log, "area");
    Object* box = Place(e, "box", {300, 500});
    AddBox(box);
    Listen(box, log, "box");
    Rigidbody2D* rb = nullptr;
    if (c.mover != Mover::Bodiless) {
      // Gravity scale 0 keeps the dynamic box at height 500; with gravity it would fall away from
      // the area before crossing it.
      rb = AddBody(box, c.mover == Mover::Dynamic ? BodyType::Dynamic : BodyType::Kinematic, 0);
      // With a step of 0.02 s, 500 units per second gives the 10 units per step that the other
      // movers are given by hand.
      if (c.mover != Mover::KinematicMoved) rb->SetVelocity({500, 0});
    }
    // Fifty steps of 10 carry the centre from 300 to about 800. The boxes part once the centres
    // are 100 apart, at 640, so the exit falls well inside the run.
    for (int i = 0; i < 50; ++i) {
      if (c.mover == Mover::Bodiless) box->SetPosition(box->Position() + Vec2{10, 0});
      if (c.mover == Mover::KinematicMoved) rb->MovePosition(rb->position() + Vec2{10, 0});
      Steps(e, 1);
    }
    EXPECT_GT(box->Position().x, 750);
    // Only picks one recorder's lines out of the shared log, and Squeeze folds the run of stays
    // into one, so this checks order and leaves the number of stays to the bounds below.
    EXPECT_EQ(Squeeze(Only(log, "area")), (EventLog{"area:enter:box", "area:stay:box", "area:exit:box"}));
    EXPECT_EQ(Squeeze(Only(log, "box")), (EventLog{"box:enter:area", "box:stay:area", "box:exit:area"}));
    // Overlap lasts about 200 units at 10 per step; one stay per step in between.
    auto stays = Only(log, "area:stay");
    // Centres from 440 to 640 overlap, which is 20 steps. The range leaves room for the step on
    // which enter or exit is reported and for the solver's contact margin.
    EXPECT_GE(stays.size(), 15u);
    EXPECT_LE(stays.size(), 21u);
  }
}

TEST(Triggers, BodilessPictureDraggedIntoABodilessAreaReportsEnter) {
  Engine e;
  e.ResetScene();
  EventLog log;
  Object* area = Place(e, "area", {800, 800}, {200, 200});
  AddBox(area, true);
  Listen(area, log, "area");
  Object* picture = Place(e, "picture", {200, 200});
  AddBox(picture);
  Steps(e, 3);
  EXPECT_TRUE(log.empty());
  // The area spans 700 to 900 on both axes and the picture now spans 730 to 830 by 770 to 870. It
  // lands wholly inside in one jump, so enter must not depend on an edge being crossed.
  picture->SetPosition({780, 820});
  Steps(e, 1);
  EXPECT_EQ(log, (EventLog{"area:enter:picture"}));
}

TEST(Collisions, LandingBeginsAContactAndBouncingOffEndsIt) {
  Engine e;
  e.ResetScene();
  EventLog log;
  Object* floor = Place(e, "floor", {540, 100}, {1000, 50});
  AddBox(floor);
  auto* floorRec = Listen(floor, log, "floor");
  Object* box = Place(e, "box", {540, 300});
  AddBox(box);
  auto* rb = AddBody(box);
  auto* boxRec = Listen(box, log, "box");
  Steps(e, 60);
  // Asserted, not just expected, because the at(0) calls below need a recorded collision on both
  // sides.
  ASSERT_EQ(Only(log, "box:hit"), (EventLog{"box:hit:floor"}));
  ASSERT_EQ(Only(log, "floor:hit"), (EventLog{"floor:hit:box"}));
  EXPECT_FALSE(Only(log, "box:touch").empty());
  const Collision2D& hit = boxRec->collisions.at(0);
  EXPECT_FALSE(hit.contacts.empty());
  // The floor is centred at 100 and 50 high, so its top is at 125; the 3 units allow for slight
  // penetration or separation at impact.
  for (Vec2 p : hit.contacts) EXPECT_NEAR(p.y, 125, 3);
  EXPECT_LT(hit.relativeVelocity.y, -100) << "measured as it hit, not after the floor stopped it";
  // The two sides get opposite signs: the box sees its own fall as negative y, while the floor
  // sees the same speed as positive.
  EXPECT_GT(floorRec->collisions.at(0).relativeVelocity.y, 100);
  log.clear();
  rb->AddForce({0, 800}, ForceMode::Impulse);
  // Few steps on purpose: long enough for the box to leave the floor, too short for it to fall
  // back and add a second contact.
  Steps(e, 5);
  EXPECT_EQ(Only(log, "box:part"), (EventLog{"box:part:floor"}));
  EXPECT_EQ(Only(log, "floor:part"), (EventLog{"floor:part:box"}));
}

TEST(Triggers, EveryComponentOfBothObjectsHearsTheCallback) {
  Engine e;
  e.ResetScene();
  EventLog log;
  Object* area = Place(e, "area", {500, 500});
  AddBox(area, true);
  Listen(area, log, "first");
  Listen(area, log, "second");
  auto* off = Listen(area, log, "disabled");
  off->SetEnabled(false);
  Object* ball = Place(e, "ball", {500, 500});
  AddBox(ball);
  Listen(ball, log, "ball");
  // One step is enough because the objects already overlap. It yields enter alone, so the first
  // stay belongs to a later step.
  Steps(e, 1);
  EXPECT_EQ(log, (EventLog{"first:enter:ball", "second:enter:ball", "ball:enter:area"}))
      << "order: area side then ball side";
}

// The ship has the body but no collider, and the hull has the collider but no body. The event goes
// to the collider's object first, then to the object holding the body.
TEST(Triggers, ABodysObjectHearsItsChildCollidersCallbacks) {
  Engine e;
  e.ResetScene();
  EventLog log;
  Object* ship = Place(e, "ship", {500, 500});
  AddBody(ship, BodyType::Kinematic);
  Listen(ship, log, "ship");
  Object* hull = Place(e, "hull", {500, 500}, {100, 100}, ship);
  AddBox(hull);
  Listen(hull, log, "hull");
  Object* area = Place(e, "area", {520, 500});
  AddBox(area, true);
  Steps(e, 1);
  EXPECT_EQ(log, (EventLog{"hull:enter:area", "ship:enter:area"}));
}

enum class Ending { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };

// ownSideHears tells whether the ball's own recorder gets the exit. It does when only the collider
// goes, since the recorder is still active; it does not when the whole object is deactivated or
// destroyed.
struct EndingCase {
  const char* name;
  Ending ending;
  bool ownSideHears;
};

TEST(Triggers, ACollidersPairsEndWithExitWhenItGoesAway) {
  std::vector<EndingCase> cases = {
      {"collider disabled", Ending::DisableCollider, true},
      {"object deactivated", Ending::DeactivateObject, false},
      {"object destroyed", Ending::DestroyObject, false},
      {"collider destroyed", Ending::DestroyCollider, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    e.ResetScene();
    EventLog log;
    Object* area = Place(e, "area", {500, 500});
    AddBox(area, true);
    Listen(area, log, "area");
    Object* ball = Place(e, "ball", {500, 500});
    auto* col = AddBox(ball);
    Listen(ball, log, "ball");
    // Lets the pair form before the log is cleared, so what remains afterwards comes from the
    // ending alone.
    Steps(e, 2);
    log.clear();
    switch (c.ending) {
      case Ending::DisableCollider:
        col->SetEnabled(false);
        break;
      case Ending::DeactivateObject:
        ball->SetActive(false);
        break;
      case Ending::DestroyObject:
        e.Destroy(ball);
        break;
      case Ending::DestroyCollider:
        e.Destroy(col);
        break;
    }
    Steps(e, 3);
    // Destroys wait for the frame's end, so that frame's step still reports a stay.
    std::erase_if(log, [](const std::string& l) { return l.find(":stay:") != std::string::npos; });
    EventLog expected{"area:exit:ball"};
    if (c.ownSideHears) expected.push_back("ball:exit:area");
    EXPECT_EQ(log, expected);
  }
}

TEST(Triggers, DisablingEndsTheContactAtOnce) {
  Engine e;
  e.ResetScene();
  EventLog log;
  Object* area = Place(e, "area", {500, 500});
  auto* col = AddBox(area, true);
  Listen(area, log, "area");
  Object* ball = Place(e, "ball", {500, 500});
  AddBox(ball);
  Steps(e, 2);
  log.clear();
  col->SetEnabled(false);
  // No step runs between the disabling and this check: the exit is raised inside SetEnabled. Code
  // that disables a collider must therefore expect callbacks to run before the call returns.
  EXPECT_EQ(log, (EventLog{"area:exit:ball"}));
  col->SetEnabled(true);
  Steps(e, 1);
  EXPECT_EQ(log, (EventLog{"area:exit:ball", "area:enter:ball"}));
}

// Destroys its object from inside the trigger callback; the engine defers it to the frame's end.
class SelfDestroyer : public Component {
 public:
  // The counter lives in the test, since the component is gone by the time the count is read.
  int* enters = nullptr;
  void OnTriggerEnter2D(Collider2D& other) override {
    ++*enters;
    Destroy(gameObject());
    Destroy(other.gameObject());
  }
};

TEST(Triggers, DestroyingObjectsInsideTheCallbackIsSafe) {
  Engine e;
  e.ResetScene();
  EventLog log;
  Object* area = Place(e, "area", {500, 500});
  AddBox(area, true);
  int enters = 0;
  area->AddComponent<SelfDestroyer>()->enters = &enters;
  Listen(area, log, "area");
  Object* ball = Place(e, "ball", {500, 500});
  AddBox(ball);
  Listen(ball, log, "ball");
  Object* other = Place(e, "other", {500, 500});
  AddBox(other);
  Listen(other, log, "other");
  // Weak references let the test ask whether the objects are gone without touching the raw
  // pointers, which dangle after the step.
  Weak<Object> areaRef(area), ballRef(ball);
  Steps(e, 1);
  EXPECT_FALSE(areaRef);
  EXPECT_FALSE(ballRef);
  EXPECT_EQ(enters, 2) << "one enter per other collider, though the first asked for destruction";
  // The survivor heard the enter and, once the area was gone, the exit.
  EXPECT_EQ(Only(log, "other"), (EventLog{"other:enter:area", "other:exit:area"}));
  // Runs on after the deferred destroys, when a pair still holding a dead collider would be used
  // again.
  Steps(e, 3);
}

TEST(Triggers, SceneUnloadDropsTheWorldWithoutCallbacks) {
  Engine e;
  e.ResetScene();
  EventLog log;
  Object* keeper = Place(e, "keeper", {500, 500});
  AddBox(keeper, true);
  Listen(keeper, log, "keeper");
  e.DontDestroyOnLoad(*keeper);
  Object* ball = Place(e, "ball", {500, 500});
  AddBox(ball);
  Steps(e, 1);
  EXPECT_EQ(log, (EventLog{"keeper:enter:ball"}));
  // Drops the ball with its scene, but the keeper stays. The overlap ends without an exit, and the
  // keeper's collider has to work in the next world, which ball2 then shows.
  e.ResetScene("Next");
  Steps(e, 1);
  EXPECT_EQ(log, (EventLog{"keeper:enter:ball"})) << "no exit into the old scene";
  Object* ball2 = Place(e, "ball2", {500, 500});
  AddBox(ball2);
  Steps(e, 1);
  EXPECT_EQ(log, (EventLog{"keeper:enter:ball", "keeper:enter:ball2"})) << "the persistent trigger lives on";
}

}  // namespace
}  // namespace qx::test
