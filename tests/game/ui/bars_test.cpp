// The bars around a level: the counter follows the balance, the bounces keep their periods, the
// buttons do nothing without their panel, and the shop visit is followed by one video offer.
#include "engine/ui/text.h"
#include "game/ui/watch_ad_panel.h"
#include "tests/game/ui/panels_fixture.h"

namespace qx::test {
namespace {

using BarsTest = PanelsTest;

// Looks the field up again on each call, so no pointer is kept across a scene change.
std::string CounterText(Engine& e) { return e.Find("coinsTextField")->GetComponent<Text>()->text; }

TEST_F(BarsTest, CounterFollowsCoinsAndIgnoresOtherData) {
  // Set before the scene opens, so the first check covers the starting value and the second the
  // update on a change.
  gm->setCoins(1234);
  Open(0);
  EXPECT_EQ(CounterText(*engine), "1234");
  gm->setCoins(7);
  EXPECT_EQ(CounterText(*engine), "7");
  gm->setLastUnlockedLevel(5);
  EXPECT_EQ(CounterText(*engine), "7");
}

TEST_F(BarsTest, HintBouncesEverySixtySecondsAndSkipEveryHundredTwenty) {
  Open(0);
  Object* hint = engine->Find("hintButton");
  Object* skip = engine->Find("LevelUI/BottomBar/skipButton");
  // The margin above 1 keeps rounding at rest from counting as a bounce.
  auto bouncing = [](Object* o) { return o->localScale.x > 1.001f; };
  Frames(60 * 60 + 15);  // 60.25 s
  EXPECT_TRUE(bouncing(hint));
  EXPECT_FALSE(bouncing(skip));
  Frames(60);  // the bounce took 1 s and ends at rest
  EXPECT_NEAR(hint->localScale.x, 1, 0.001);
  // 3615 + 60 + 3540 = 7215 frames, 120.25 s at 60 per second: the hint's second bounce falls
  // together with the skip button's first.
  Frames(60 * 59);  // 120.25 s
  EXPECT_TRUE(bouncing(hint));
  EXPECT_TRUE(bouncing(skip));
}

TEST_F(BarsTest, BottomButtonsWithoutTheirPanelsDoNothing) {
  WriteScene("Level3", R"({"objects": [{"template": "LevelUI", "children": []}]})");
  Open(3);
  // Destroyed at once, so the panels are already gone when the buttons are clicked.
  for (const char* panel : {"HintPanel", "SkipPanel", "WatchAdPanel", "GiftPanel"})
    engine->DestroyImmediate(engine->Find(std::string("LevelUI/") + panel));
  for (const char* b : {"hintButton", "giftButton", "adButton", "LevelUI/BottomBar/skipButton"}) Click(b);
  Frames(1);
  // Coins still at the starting 50 and the same scene show that no click bought or skipped
  // anything.
  EXPECT_EQ(gm->coins(), 50);
  EXPECT_EQ(engine->ActiveSceneName(), "Level3");
}

TEST_F(BarsTest, ShopVisitOffersOneVideoOnTheWayBack) {
  Open(1);
  GameManager::shopVisited(ctx()) = true;
  gm->OpenLevel(1);
  Frames(1);
  WatchAdPanel* panel = WatchAdPanel::instance(ctx()).Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_EQ(panel->source, WatchAdPanel::Source::c_rewarded_shop_close);
  EXPECT_FALSE(GameManager::shopVisited(ctx()));
  // Half a second for the pop-up to slide to its resting place at y 0.
  Frames(30);
  EXPECT_NEAR(panel->popUp.Get()->rect.anchoredPosition.y, 0, 0.01);
  Click("LevelUI/WatchAdPanel/popUp/skipButton");
  // A second click while the panel is closing must not log the offer again.
  Click("LevelUI/WatchAdPanel/popUp/skipButton");
  EXPECT_EQ(Count("c_rewarded_shop_close"), 1);
  // The flag was cleared when the offer opened, so the next level brings none.
  gm->OpenLevel(2);
  Frames(2);
  EXPECT_FALSE(WatchAdPanel::instance(ctx()).Get()->IsOpen());
}

TEST_F(BarsTest, ShopVisitEndingOnTheStartScreenClearsTheOffer) {
  GameManager::shopVisited(ctx()) = true;
  // The start screen uses up the flag without an offer, so the level opened afterwards must stay
  // quiet.
  gm->OpenLevel(-1);
  Frames(1);
  EXPECT_FALSE(GameManager::shopVisited(ctx()));
  Open(1);
  EXPECT_FALSE(WatchAdPanel::instance(ctx()).Get()->IsOpen());
}

TEST_F(BarsTest, OfferFromTheBarIsNamedAfterThePlayScreen) {
  Open(0);
  Click("adButton");
  Frames(30);
  Click("LevelUI/WatchAdPanel/popUp/skipButton");
  // The same panel logs a different name here than after a shop visit, depending on what opened
  // it.
  EXPECT_EQ(Count("c_rewarded_play_screen"), 1);
  EXPECT_FALSE(engine->Find("LevelUI/WatchAdPanel/bg")->activeSelf());
}

}  // namespace
}  // namespace qx::test
