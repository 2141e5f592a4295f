// A hop: an arc from where the object stands to where it lands, highest halfway.
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"

namespace qx {
namespace {

class JumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e.ResetScene();
    o = e.CreateObject("cone");
    o->SetPosition({100, 200});
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(1 / 60.f);
  }
  Engine e;
  Object* o = nullptr;
};

TEST_F(JumpTest, RisesToItsHeightHalfwayAndLandsExactlyOnTheTarget) {
  DOJump(o, {400, 100}, 150, 1.0f);
  Frames(30);
  // Halfway along the line (250, 150), lifted by the full height.
  EXPECT_NEAR(o->Position().x, 250, 6);
  EXPECT_NEAR(o->Position().y, 150 + 150, 2);
  Frames(31);
  EXPECT_FLOAT_EQ(o->Position().x, 400);
  EXPECT_FLOAT_EQ(o->Position().y, 100);
}

TEST_F(JumpTest, StartsFromWhereTheObjectIsWhenItsDelayEnds) {
  DOJump(o, {400, 200}, 80, 0.5f)->SetDelay(0.5f);
  Frames(10);
  o->SetPosition({0, 200});  // moved by something else before the hop begins
  Frames(20 + 15);
  EXPECT_NEAR(o->Position().x, 200, 15) << "halfway from where it was when the hop began";
  EXPECT_GT(o->Position().y, 200 + 70);
  Frames(30);
  EXPECT_FLOAT_EQ(o->Position().x, 400);
}

}  // namespace
}  // namespace qx
