// A scene's payoff plays with the right answer only, after its delays, and once.
#include "game/levels/cheer.h"

#include "engine/tween/animator.h"
#include "game/levels/answer_markers.h"
#include "tests/game/levels/level_scene_fixture.h"

namespace qx::test {
namespace {

class CheerTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    LoadLevel(R"({"name": "cat", "animator": {"states": {"Hop": {"keys": [
                   {"t": 0, "pos": [0, 0]}, {"t": 0.2, "pos": [0, 40]}, {"t": 0.4, "pos": [0, 0]}]}}},
                  "components": [{"type": "Cheer", "state": "Hop", "sound": "pop", "delay": 0.5}]})",
              R"({"type": "Cheer"})");
  }
  Animator* CatAnimator() { return engine->Find("cat")->GetComponent<Animator>(); }
  Object& Level() { return *engine->Find("level"); }
};

TEST_F(CheerTest, RightAnswerPlaysTheStateAfterItsDelayAndTheSoundOnce) {
  RightAnswerAt({0, 0}, Level());
  Seconds(0.2f);
  EXPECT_EQ(CatAnimator()->CurrentState(), "");
  EXPECT_EQ(PlayedCount("pop"), 0);
  Seconds(0.2f);
  EXPECT_EQ(PlayedCount("pop"), 1);
  EXPECT_EQ(CatAnimator()->CurrentState(), "");
  Seconds(0.2f);
  EXPECT_EQ(CatAnimator()->CurrentState(), "Hop");
  // A second right answer (a level that reports twice) does not play it again.
  RightAnswerAt({0, 0}, Level());
  Seconds(1);
  EXPECT_EQ(PlayedCount("pop"), 1);
}

TEST_F(CheerTest, WrongAnswerPlaysNothing) {
  WrongAnswerAt({0, 0}, Level());
  Seconds(1);
  EXPECT_EQ(CatAnimator()->CurrentState(), "");
  EXPECT_EQ(PlayedCount("pop"), 0);
}

}  // namespace
}  // namespace qx::test
