/*
 * Checks three helpers: turning a vector, replacing chosen parts of a colour, and calling a
 * function after a wait. The wait tests step frames of 1/60 s and count the calls.
 */
#include "game/core/extension_methods.h"

#include <cmath>

#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

TEST(ExtensionMethods, RotateTurnsCounterClockwise) {
  struct Case {
    Vec2 v;
    float degrees;
    Vec2 want;
  };
  const Case cases[] = {
      {{1, 0}, 90, {0, 1}},  {{0, 1}, -30, {0.5f, std::sqrt(3.0f) / 2}}, {{2, 0}, 180, {-2, 0}}, {{3, 4}, 0, {3, 4}},
      {{1, 1}, 360, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.degrees));
    Vec2 got = ExtensionMethods::Rotate(c.v, c.degrees);
    // Compared with a tolerance, since float sine and cosine leave tiny remainders.
    EXPECT_NEAR(got.x, c.want.x, 1e-5f);
    EXPECT_NEAR(got.y, c.want.y, 1e-5f);
  }
}

TEST(ExtensionMethods, SetReplacesOnlyTheGivenComponents) {
  Color c{0.1f, 0.2f, 0.3f, 0.4f};
  EXPECT_EQ(ExtensionMethods::Set(c, {}, {}, {}, 0.9f), (Color{0.1f, 0.2f, 0.3f, 0.9f}));
  // An empty argument keeps the old value, while 0.0f is a value and replaces blue.
  EXPECT_EQ(ExtensionMethods::Set(c, 1.0f, {}, 0.0f), (Color{1.0f, 0.2f, 0.0f, 0.4f}));
  EXPECT_EQ(ExtensionMethods::Set(c), c);
}

class WaitAndDoTest : public GameTest {};

TEST_F(WaitAndDoTest, RunsOnceAfterTheWaitOnScaledTime) {
  Object* o = engine->CreateObject("owner");
  auto* owner = o->AddComponent<Component>();
  int calls = 0;
  ExtensionMethods::WaitAndDo(owner, 0.5f, [&] { ++calls; });
  // 25 frames are about 0.42 s, short of the wait; ten more make 0.58 s.
  Frames(25);
  EXPECT_EQ(calls, 0);
  Frames(10);
  EXPECT_EQ(calls, 1);
  Frames(60);
  EXPECT_EQ(calls, 1);

  engine->time.timeScale = 0;
  ExtensionMethods::WaitAndDo(owner, 0.1f, [&] { ++calls; });
  // A full second of frames adds no scaled time at scale 0.
  Frames(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(WaitAndDoTest, StopsUncalledWhenItsOwnerGoesAwayOrInactive) {
  int calls = 0;
  Object* gone = engine->CreateObject("gone");
  ExtensionMethods::WaitAndDo(gone->AddComponent<Component>(), 0.2f, [&] { ++calls; });
  Object* hidden = engine->CreateObject("hidden");
  ExtensionMethods::WaitAndDo(hidden->AddComponent<Component>(), 0.2f, [&] { ++calls; });
  // Two frames are well inside the 0.2 s wait, so both calls are still pending.
  Frames(2);
  engine->Destroy(gone);
  hidden->SetActive(false);
  Frames(30);
  // Showing the owner again must not revive its wait.
  hidden->SetActive(true);
  Frames(30);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(ExtensionMethods::WaitAndDo(nullptr, 0, [&] { ++calls; }).Running());
}

}  // namespace
}  // namespace qx::test
