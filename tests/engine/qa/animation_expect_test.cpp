// "expect animation" reads the state an object's animator plays or last played.
#include <gtest/gtest.h>

#include "engine/tween/animator.h"
#include "qa_fixture.h"

namespace qx {
namespace {

using ExpectAnimationTest = QaFixture;

TEST_F(ExpectAnimationTest, NamesTheStatePlayingOrLastPlayed) {
  Object* dot = engine().Find("label");
  auto* anim = dot->AddComponent<Animator>();
  // Pop ends at 0.25 s and Spin at 1 s; the waits below are chosen against these lengths.
  anim->states["Pop"].keys = {{.t = 0, .scale = Vec2(0, 0)}, {.t = 0.25f, .scale = Vec2(1, 1)}};
  anim->states["Spin"].keys = {{.t = 0, .rot = 0.f}, {.t = 1, .rot = 360.f}};

  // Having a state called Pop isn't enough: nothing has been played yet, so the check fails.
  EXPECT_FALSE(Run("expect animation label Pop"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: expected animation \"Pop\", got no state played");
  anim->Play("Pop");
  // The wait of 1 s runs well past Pop's last key, so the second check passes on a finished state,
  // as IsPlaying confirms below.
  ASSERT_TRUE(Run("expect animation label Pop\nwait 1\nexpect animation label Pop")) << runner().error();
  EXPECT_FALSE(anim->IsPlaying());
  anim->Play("Spin");
  EXPECT_FALSE(Run("expect animation label Pop"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: expected animation \"Pop\", got \"Spin\"");
  EXPECT_FALSE(Run("expect animation okButton Pop"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: \"okButton\" has no animator");
}

}  // namespace
}  // namespace qx
