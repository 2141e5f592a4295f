// Spending coins on hints and skips: the price, the shop when coins are short, the event names,
// and a balance that never goes below zero however fast the player taps.
#include <climits>

#include "engine/scene/engine.h"
#include "game/core/analytics.h"
#include "game/ui/hint_panel.h"
#include "game/ui/skip_panel.h"
#include "tests/game/ui/panels_fixture.h"

namespace qx::test {
namespace {

// Three digits is a minimum width, not a limit: 7 becomes 007, while 1234 keeps its four digits.
TEST(LevelEventName, PadsTheLevelNumberToThreeDigits) {
  struct Case {
    int number;
    const char* name;
  } cases[] = {{1, "Hint_Level_001"},  {7, "Hint_Level_007"},   {12, "Hint_Level_012"},
               {45, "Hint_Level_045"}, {100, "Hint_Level_100"}, {1234, "Hint_Level_1234"}};
  for (auto& c : cases) EXPECT_EQ(Analytics::LevelName("Hint_Level_", c.number), c.name) << c.number;
}

using HintSkipTest = PanelsTest;

// Levels are indexed from 0 but events carry the number the player sees, so index 6 reports 007.
// Each opening costs 25, even right after a close: 50, then 25, then 0.
TEST_F(HintSkipTest, HintChargesEachOpeningAndNamesTheShownLevelNumber) {
  Open(6);
  ShowHintPanel::instance(ctx()).Get()->Open();
  Frames(30);
  EXPECT_EQ(gm->coins(), 25);
  EXPECT_TRUE(engine->Find("LevelUI/HintPanel/bg")->activeSelf());
  EXPECT_EQ(Count("Hint_Level_007"), 1);
  ShowHintPanel::instance(ctx()).Get()->Close();
  ShowHintPanel::instance(ctx()).Get()->Open();
  EXPECT_EQ(gm->coins(), 0);
  EXPECT_EQ(Count("Hint_Level_007"), 2);
}

// No frame runs between the clicks. The first takes 25 of the 30 coins; the second finds 5, too
// few, and leads to the shop instead of to -20.
TEST_F(HintSkipTest, HintBoughtTwiceInOneFrameNeverGoesNegative) {
  gm->setCoins(30);
  Open(1);
  Click("hintButton");
  Click("hintButton");
  EXPECT_EQ(gm->coins(), 5);
  EXPECT_EQ(engine->ActiveSceneName(), "Shop");
}

// 24 is one coin short of the price. A refused hint must not be counted as an event either.
TEST_F(HintSkipTest, HintWithTooFewCoinsOpensTheShopAndKeepsTheBalance) {
  gm->setCoins(24);
  Open(1);
  Click("hintButton");
  EXPECT_EQ(gm->coins(), 24);
  EXPECT_EQ(engine->ActiveSceneName(), "Shop");
  EXPECT_EQ(Count("Hint_Level_002"), 0);
}

TEST_F(HintSkipTest, SkipConfirmedTwiceInOneFrameChargesOnce) {
  Open(2);
  Click("LevelUI/BottomBar/skipButton");
  // The event is recorded when the card is opened, before anything is paid.
  EXPECT_EQ(Count("Skip_Level_003"), 1);
  Frames(30);
  Click("LevelUI/SkipPanel/popUp/skipButton");
  // Calling Confirm directly bypasses the interactable check in Click, so the panel itself has to
  // ignore the repeat. The first confirm spent all 50 coins; a second one that was acted on would
  // find too few and lead to the shop, not to Level3.
  SkipLevelPanel::instance(ctx()).Get()->Confirm();
  EXPECT_EQ(gm->coins(), 0);
  Frames(1);
  EXPECT_EQ(engine->ActiveSceneName(), "Level3");
  EXPECT_TRUE(gm->IsLevelSkipped(2));
}

// The 50 coins would cover the skip, so what stops it is the closing card, still moving after
// three frames.
TEST_F(HintSkipTest, SkipTappedWhileTheCardSlidesAwayDoesNothing) {
  Open(2);
  SkipLevelPanel::instance(ctx()).Get()->Open();
  Frames(30);
  SkipLevelPanel::instance(ctx()).Get()->Close();
  Frames(3);
  SkipLevelPanel::instance(ctx()).Get()->Confirm();
  Frames(1);
  EXPECT_EQ(gm->coins(), 50);
  EXPECT_EQ(engine->ActiveSceneName(), "Level2");
  EXPECT_FALSE(gm->IsLevelSkipped(2));
}

// The price is checked again on confirming, not just when the card opens: 20 coins no longer cover
// the 50.
TEST_F(HintSkipTest, SkipWhoseCoinsWentMeanwhileOpensTheShop) {
  Open(2);
  SkipLevelPanel::instance(ctx()).Get()->Open();
  gm->setCoins(20);
  SkipLevelPanel::instance(ctx()).Get()->Confirm();
  EXPECT_EQ(gm->coins(), 20);
  EXPECT_EQ(engine->ActiveSceneName(), "Shop");
}

TEST_F(HintSkipTest, ALevelPastTheEndOpensTheLastAndSkipsOnFromIt) {
  // The fixture has levels 0 to 7, so 8 is the first index past the end. INT_MAX would overflow if
  // the code added one before limiting it.
  for (int index : {8, 1000, INT_MAX}) {
    SCOPED_TRACE(index);
    gm->setCoins(50);
    store.SetInt("skipped7", 0);
    gm->OpenLevel(index);
    Frames(2);
    ASSERT_EQ(engine->ActiveSceneName(), "Level7");
    EXPECT_EQ(gm->currentLevel, 7);
    // Events pile up over the loop's rounds, so the check is for one more than before. The coins
    // and the skipped mark are reset above for the same reason.
    const int before = Count("Skip_Level_008");
    Click("LevelUI/BottomBar/skipButton");
    EXPECT_EQ(Count("Skip_Level_008"), before + 1);
    Frames(30);
    SkipLevelPanel::instance(ctx()).Get()->Confirm();
    Frames(1);
    EXPECT_EQ(gm->coins(), 0);
    EXPECT_EQ(engine->ActiveSceneName(), "Level7") << "past the last level the last plays again";
    EXPECT_TRUE(gm->IsLevelSkipped(7));
  }
}

TEST_F(HintSkipTest, HiddenCardsWaitOffScreenAndOpenBeforeTheFirstFrameStillSlidesIn) {
  // The level is opened without the fixture's Open, which would run two frames at once; the cards'
  // places are wanted after the first.
  gm->OpenLevel(1);
  Frames(1);
  auto* hint = ShowHintPanel::instance(ctx()).Get();
  auto* skip = SkipLevelPanel::instance(ctx()).Get();
  ASSERT_TRUE(hint && skip);
  EXPECT_FLOAT_EQ(hint->hiddenX(), 1080 * 0.5f + 500);
  EXPECT_FLOAT_EQ(skip->hiddenY(), -(1920 * 0.5f) - 500);
  Frames(1);
  EXPECT_FLOAT_EQ(skip->popUp.Get()->rect.anchoredPosition.y, skip->hiddenY());
  skip->Open();
  // Six frames in, the card must be strictly between its hidden place at -1460 and 0, which shows
  // that it slides and doesn't jump.
  Frames(6);
  float y = skip->popUp.Get()->rect.anchoredPosition.y;
  EXPECT_GT(y, skip->hiddenY());
  EXPECT_LT(y, 0);
  Frames(30);
  EXPECT_NEAR(skip->popUp.Get()->rect.anchoredPosition.y, 0, 0.01);
}

}  // namespace
}  // namespace qx::test
