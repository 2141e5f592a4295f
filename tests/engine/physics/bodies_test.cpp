/*
 * Checks how bodies and colliders move objects and how code that moves objects reaches the physics
 * world. Each test builds a fresh Engine, places objects by their centres, adds colliders and
 * bodies, and advances with Steps, where one frame is one physics step of 0.02 s. Results are read
 * back from object positions, body velocities and point queries. Boxes are 100 by 100 units unless
 * a size is given, so their edges lie 50 from the centre.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "physics_test_util.h"

namespace qx::test {
namespace {

TEST(Rigidbody2D, DynamicBoxFallsOntoAStaticFloorAndRests) {
  Engine e;
  e.ResetScene();
  AddBox(Place(e, "floor", {540, 100}, {1000, 50}));
  Object* box = Place(e, "box", {540, 800});
  AddBox(box);
  auto* rb = AddBody(box);
  Steps(e, 10);
  EXPECT_LT(box->Position().y, 790) << "it falls";
  Steps(e, 150);
  // Floor top at 125, half the box 50; Box2D keeps a skin of about a canvas unit.
  EXPECT_NEAR(box->Position().y, 175, 2.5f);
  EXPECT_NEAR(box->Position().x, 540, 0.01f);
  EXPECT_NEAR(rb->velocity().y, 0, 1);
}

struct GravityCase {
  const char* name;
  nlohmann::json scene;
  Vec2 gravity;
  // True when the scene's value cannot be used: an error must then be logged and the default
  // gravity must apply.
  bool error;
};

TEST(PhysicsSystem, GravityComesFromTheSceneFile) {
  std::vector<GravityCase> cases = {
      {"no gravity key", nlohmann::json::object(), {0, -981}, false},
      {"custom", {{"gravity", {0, -200}}}, {0, -200}, false},
      {"sideways", {{"gravity", {300, 0}}}, {300, 0}, false},
      {"not a vector", {{"gravity", "down"}}, {0, -981}, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    e.ResetScene();
    // The scene data is put in place before the first step, so the world starts with this gravity
    // and all 50 steps feel it.
    e.SceneRoot().source = std::make_shared<const nlohmann::json>(c.scene);
    Object* ball = Place(e, "ball", {540, 960});
    AddBox(ball);
    AddBody(ball);
    int errors = Log::ErrorCount();
    Log::SetQuiet(true);
    Steps(e, 50);
    Log::SetQuiet(false);
    EXPECT_EQ(Log::ErrorCount() > errors, c.error);
    EXPECT_NEAR(e.GetSystem<PhysicsSystem>()->gravity().x, c.gravity.x, 1e-3f);
    EXPECT_NEAR(e.GetSystem<PhysicsSystem>()->gravity().y, c.gravity.y, 1e-3f);
    // Box2D integrates velocity first: after n steps the drop is g·dt²·n(n+1)/2.
    float k = 0.02f * 0.02f * 50 * 51 / 2;
    // With k = 0.0004 * 1275 = 0.51, the default gravity of -981 drops the ball about 500 units,
    // from 960 to about 460. The sideways case moves it 153 units in x and leaves y alone.
    EXPECT_NEAR(ball->Position().x, 540 + c.gravity.x * k, 0.5f);
    EXPECT_NEAR(ball->Position().y, 960 + c.gravity.y * k, 0.5f);
  }
}

TEST(Rigidbody2D, MovePositionMovesAKinematicBodyAtTheNextStep) {
  Engine e;
  e.ResetScene();
  Object* paddle = Place(e, "paddle", {100, 100});
  AddBox(paddle);
  auto* rb = AddBody(paddle, BodyType::Kinematic);
  Steps(e, 1);
  rb->MovePosition({300, 150});
  EXPECT_EQ(paddle->Position(), Vec2(100, 100)) << "nothing moves before the step";
  Steps(e, 1);
  EXPECT_NEAR(paddle->Position().x, 300, 1e-3f);
  EXPECT_NEAR(paddle->Position().y, 150, 1e-3f);
  EXPECT_EQ(rb->velocity(), Vec2(0, 0)) << "the move borrows the velocity for one step only";
  // Further steps without a new target show that the body stays put and does not coast on at the
  // speed of the move.
  Steps(e, 5);
  EXPECT_NEAR(paddle->Position().x, 300, 1e-3f);
}

TEST(Rigidbody2D, MovePositionPlacesOtherBodyTypesThere) {
  for (BodyType type : {BodyType::Dynamic, BodyType::Static}) {
    SCOPED_TRACE(EnumName(type));
    Engine e;
    e.ResetScene();
    Object* o = Place(e, "o", {100, 100});
    AddBox(o);
    // Gravity scale 0 keeps the dynamic body from falling away from its target during the later
    // steps.
    auto* rb = AddBody(o, type, 0);
    Steps(e, 1);
    rb->MovePosition({400, 500});
    Steps(e, 1);
    EXPECT_NEAR(o->Position().x, 400, 1e-2f);
    EXPECT_NEAR(o->Position().y, 500, 1e-2f);
    Steps(e, 3);
    EXPECT_NEAR(o->Position().x, 400, 1e-2f);
  }
}

TEST(Rigidbody2D, KinematicDragPushesADynamicBodyInItsWay) {
  Engine e;
  e.ResetScene();
  Object* paddle = Place(e, "paddle", {100, 500});
  AddBox(paddle);
  auto* rb = AddBody(paddle, BodyType::Kinematic);
  Object* box = Place(e, "box", {300, 500});
  AddBox(box);
  AddBody(box, BodyType::Dynamic, 0);
  for (int i = 1; i <= 30; ++i) {
    // The target advances 10 units per step and ends at 400, which puts the paddle's right edge at
    // 450. A box pushed ahead of it has its centre near 500, well past the 440 checked below.
    rb->MovePosition({100 + 10.f * i, 500});
    Steps(e, 1);
  }
  EXPECT_NEAR(paddle->Position().x, 400, 1e-2f);
  EXPECT_GT(box->Position().x, 440) << "the box is pushed ahead of the paddle, not passed through";
}

TEST(Collider2D, BodilessColliderFollowsItsObjectMovedByCode) {
  Engine e;
  e.ResetScene();
  Object* o = Place(e, "o", {100, 100});
  auto* c = AddBox(o);
  Steps(e, 1);
  o->SetPosition({600, 900});
  auto* physics = e.GetSystem<PhysicsSystem>();
  EXPECT_EQ(physics->OverlapPoint({600, 900}), c) << "queries see the move before the next step";
  EXPECT_EQ(physics->OverlapPoint({100, 100}), nullptr);
  Steps(e, 1);
  EXPECT_EQ(o->Position(), Vec2(600, 900)) << "the object is not written back";
  // The box now reaches 650 in x and 950 in y, so (640, 940) is inside its corner and x = 660 is
  // outside.
  EXPECT_TRUE(c->OverlapPoint({640, 940}));
  EXPECT_FALSE(c->OverlapPoint({660, 900}));
}

TEST(Collider2D, ResizingTheObjectRebuildsADefaultSizedShape) {
  Engine e;
  e.ResetScene();
  Object* o = Place(e, "o", {500, 500});
  auto* c = AddBox(o);
  Steps(e, 1);
  EXPECT_FALSE(c->OverlapPoint({580, 500}));
  // The right edge moves from 550 to 600, so x = 580 is now inside. No step runs in between, so
  // the query itself must see the new size.
  o->SetSize({200, 100});
  EXPECT_TRUE(c->OverlapPoint({580, 500}));
  // The smaller side of 200 by 100 gives a radius of 50: a point 60 above the centre is outside,
  // one 40 above is inside.
  c->shape = ColliderShape::Circle;
  EXPECT_FALSE(c->OverlapPoint({500, 560})) << "circle of the smaller side";
  EXPECT_TRUE(c->OverlapPoint({500, 540}));
}

TEST(Rigidbody2D, ChildCollidersMoveWithTheParentsBody) {
  Engine e;
  e.ResetScene();
  Object* cart = Place(e, "cart", {300, 1000});
  auto* rb = AddBody(cart, BodyType::Dynamic, 0);
  Object* wheel = Place(e, "wheel", {350, 950}, {40, 40}, cart);
  auto* c = AddBox(wheel);
  Steps(e, 1);
  // 500 units per second over 50 steps of 0.02 s is 500 units, taking the cart from 300 to 800 and
  // the wheel from 350 to 850. The wheel has no body of its own and is carried by the cart's.
  rb->SetVelocity({500, 0});
  Steps(e, 50);
  EXPECT_NEAR(cart->Position().x, 800, 1);
  EXPECT_NEAR(wheel->Position().x, 850, 1);
  EXPECT_TRUE(c->OverlapPoint({850, 950}));
  EXPECT_EQ(c->attachedRigidbody(), rb);
}

TEST(Rigidbody2D, NotSimulatedBodyNeitherMovesNorAnswersQueries) {
  Engine e;
  e.ResetScene();
  Object* o = Place(e, "o", {500, 500});
  auto* c = AddBox(o);
  auto* rb = AddBody(o);
  rb->simulated = false;
  Steps(e, 20);
  EXPECT_EQ(o->Position(), Vec2(500, 500));
  EXPECT_FALSE(c->OverlapPoint({500, 500}));
  // Switching simulation back on must let the same body fall again, without its being recreated by
  // the test.
  rb->simulated = true;
  Steps(e, 5);
  EXPECT_LT(o->Position().y, 500);
}

TEST(Rigidbody2D, ImpulseChangesVelocityByImpulseOverMass) {
  Engine e;
  e.ResetScene();
  Object* o = Place(e, "o", {500, 500});
  AddBox(o);
  auto* rb = AddBody(o, BodyType::Dynamic, 0);
  rb->mass = 2;
  // The impulse is given before any step has run and must still act in the first one: 400 / 2 =
  // 200 units per second.
  rb->AddForce({400, 0}, ForceMode::Impulse);
  Steps(e, 1);
  EXPECT_NEAR(rb->Mass(), 2, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 200, 0.01f);
}

}  // namespace
}  // namespace qx::test
