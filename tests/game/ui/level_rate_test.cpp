/*
 * Drives the rating screen by taps on its real scene and checks what follows: which star sprites
 * light, whether a store link is recorded, and which level opens. A game manager is started before
 * the scene opens, either through OpenRateLevel or directly. The outcome is read from the recorded
 * links and from the AutoDestroySelf components still running.
 */
#include "game/ui/level_rate.h"

#include "game/core/auto_destroy_self.h"
#include "tests/game/ui/menu_fixture.h"

namespace qx::test {
namespace {

class LevelRateTest : public MenuTest {
 protected:
  // A marker that has ended can still be found in the scene, so ended ones are not counted.
  int LiveMarkers() {
    int n = 0;
    engine->ForEachComponent([&](Component& c) {
      if (auto* m = dynamic_cast<AutoDestroySelf*>(&c); m && !m->ended()) ++n;
    });
    return n;
  }
};

TEST_F(LevelRateTest, StoreOpensOnlyFromFourStars) {
  struct Case {
    std::vector<int> taps;
    // Taps are zero-based and the last one counts: index 3 means four stars and opens the store,
    // while 4 then 1 leaves two stars and does not.
    bool store;
  } cases[] = {{{}, false}, {{2}, false}, {{3}, true}, {{4}, true}, {{4, 1}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.taps));
    Restart();
    // Emptied for each case so that the size of one below belongs to this case alone.
    services.openedUrls.clear();
    GameManager* gm = StartGame();
    gm->OpenRateLevel();
    Frames(2);
    ASSERT_EQ(engine->ActiveSceneName(), "LevelRate");
    for (int star : c.taps) Tap("stars[" + std::to_string(star) + "]");
    Tap("submitButton");
    if (c.store) {
      ASSERT_EQ(services.openedUrls.size(), 1u);
      EXPECT_EQ(services.openedUrls[0], "https://play.google.com/store/apps/details?id=com.quandrix.game");
    } else {
      EXPECT_TRUE(services.openedUrls.empty());
    }
  }
}

TEST_F(LevelRateTest, StarsLightUpToTheTappedOne) {
  StartGame();
  Open("LevelRate");
  Tap("stars[4]");
  Tap("stars[1]");
  const char* want[] = {"star", "star", "star_empty", "star_empty", "star_empty"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SpriteOf("stars[" + std::to_string(i) + "]"), want[i]) << i;
  // curStar holds the number of stars, not the index: tapping stars[1] gives 2.
  EXPECT_EQ(engine->Find("levelRate")->GetComponent<LevelRate>()->curStar, 2);
}

TEST_F(LevelRateTest, SubmitWaitsForAtLeastOneStar) {
  StartGame()->OpenRateLevel();
  Frames(2);
  auto* submit = engine->Find("submitButton")->GetComponent<Button>();
  EXPECT_FALSE(submit->IsInteractable());
  Tap("submitButton");
  // Tap drops a press on a disabled button, so Submit is also called directly to show that it
  // refuses zero stars by itself.
  engine->Find("levelRate")->GetComponent<LevelRate>()->Submit();
  Frames(1);
  EXPECT_EQ(LiveMarkers(), 0);
  Tap("stars[0]");
  EXPECT_TRUE(submit->IsInteractable());
  Tap("submitButton");
  Frames(1);
  EXPECT_EQ(LiveMarkers(), 1);
  EXPECT_TRUE(services.openedUrls.empty());
}

TEST_F(LevelRateTest, SubmitShowsOneMarkerWhoseEndOpensTheFifthLevel) {
  GameManager* gm = StartGame();
  gm->OpenRateLevel();
  Frames(2);
  Tap("stars[4]");
  Tap("submitButton");
  auto* rate = engine->Find("levelRate")->GetComponent<LevelRate>();
  rate->Submit();  // a second submit does nothing
  Frames(1);
  EXPECT_EQ(LiveMarkers(), 1);
  EXPECT_EQ(services.openedUrls.size(), 1u);
  EXPECT_FALSE(engine->Find("submitButton")->GetComponent<Button>()->IsInteractable());
  Frames(60 * 4);
  // Scene names and currentLevel count from zero, so the fifth level is Level4.
  EXPECT_EQ(engine->ActiveSceneName(), "Level4");
  EXPECT_EQ(gm->currentLevel, 4);
}

}  // namespace
}  // namespace qx::test
