/*
 * Runs the level selection screen on its real scene file and checks what a player would see and
 * tap: which page is shown, each button's sprite and label, and where a tap leads. The tests start
 * a game and set its unlock and skip marks before loading the screen, so the first frames already
 * show them. Buttons are found by path, with pages and slots counted from 0 and five slots to a
 * page. Taps go through the fixture, which ignores hidden or disabled buttons and runs one frame.
 */
#include "game/ui/levels_panel.h"

#include "tests/game/ui/menu_fixture.h"

namespace qx::test {
namespace {

class LevelsPanelTest : public MenuTest {};

TEST_F(LevelsPanelTest, FreshGameShowsPageOneWithOnlyLevelOneOpen) {
  StartGame();
  Open("Levels");
  EXPECT_TRUE(Shown("levelsPanel/page0"));
  EXPECT_FALSE(Shown("levelsPanel/page1"));
  EXPECT_FALSE(Shown("levelsPanel/page0/backButton"));
  EXPECT_EQ(TextOf("levelsPanel/page0/buttons[0]/levelTextField"), "Level 1");
  EXPECT_EQ(SpriteOf("levelsPanel/page0/buttons[0]"), "menus_level_open");
  for (int k = 1; k < 5; ++k)
    EXPECT_EQ(SpriteOf("levelsPanel/page0/buttons[" + std::to_string(k) + "]"), "menus_level_locked") << k;
}

// With 3 as the last unlocked level, slots 0 to 3 are open and slot 4 is locked. The skipped label
// follows the look: slot 4 carries the mark too but must not show it.
TEST_F(LevelsPanelTest, LooksFollowUnlockAndSkippedMarks) {
  GameManager* gm = StartGame();
  gm->setLastUnlockedLevel(3);
  gm->SetLevelSkipped(1);
  gm->SetLevelSkipped(4);  // locked wins over skipped
  Open("Levels");
  struct Case {
    int slot;
    const char* sprite;
    bool label;
  } cases[] = {{0, "menus_level_open", false},
               {1, "menus_level_skipped", true},
               {3, "menus_level_open", false},
               {4, "menus_level_locked", false}};
  for (const Case& c : cases) {
    std::string b = "levelsPanel/page0/buttons[" + std::to_string(c.slot) + "]";
    EXPECT_EQ(SpriteOf(b), c.sprite) << b;
    EXPECT_EQ(Shown(b + "/skippedTextField"), c.label) << b;
  }
}

TEST_F(LevelsPanelTest, LastPageHoldsTheRestAndHasNoForwardButton) {
  GameManager* gm = StartGame(8);  // levels 0..7: pages 0..4 and 5..7
  // 40 lies far past the end of the list, and the screen must still open on its last page. There
  // slot 2 of page 1 is level 1 * 5 + 2 = 7, labelled "Level 8".
  gm->setLastUnlockedLevel(40);
  Open("Levels");
  EXPECT_TRUE(Shown("levelsPanel/page1"));
  EXPECT_FALSE(Shown("levelsPanel/page1/forwardButton"));
  EXPECT_EQ(TextOf("levelsPanel/page1/buttons[2]/levelTextField"), "Level 8");
  EXPECT_EQ(SpriteOf("levelsPanel/page1/buttons[2]"), "menus_level_open");
  EXPECT_FALSE(Shown("levelsPanel/page1/buttons[3]"));
  // The engine is asked directly because the fixture's Find fails the test when an object is
  // missing, and here it should be. Slot 3 above is different: it exists but is hidden.
  EXPECT_EQ(engine->Find("levelsPanel/page2"), nullptr);
  Tap("levelsPanel/page1/backButton");
  EXPECT_TRUE(Shown("levelsPanel/page0"));
  EXPECT_FALSE(Shown("levelsPanel/page1"));
  EXPECT_EQ(Clicks(), 1);
}

// Five levels fill one page exactly, so no empty second page may appear.
TEST_F(LevelsPanelTest, ShortListShowsAllItsLevelsOnOnePage) {
  StartGame(5);
  Open("Levels");
  auto* panel = engine->Find("levelsPanel")->GetComponent<LevelsPanel>();
  EXPECT_EQ(panel->pages.size(), 1u);
  EXPECT_TRUE(Shown("levelsPanel/page0/buttons[4]"));
  EXPECT_FALSE(Shown("levelsPanel/page0/forwardButton"));
  EXPECT_FALSE(Shown("levelsPanel/page0/backButton"));
  EXPECT_EQ(engine->Find("levelsPanel/page1"), nullptr);
}

TEST_F(LevelsPanelTest, LockedButtonDoesNothingAndOpenOneStartsItsLevel) {
  GameManager* gm = StartGame();
  gm->setLastUnlockedLevel(2);
  Open("Levels");
  // Level 3 is the first locked one. Its button is not interactable, so the tap makes no sound and
  // asks for no scene.
  Tap("levelsPanel/page0/buttons[3]");
  EXPECT_EQ(Clicks(), 0);
  EXPECT_FALSE(engine->SceneLoadPending());
  Tap("levelsPanel/page0/buttons[2]");
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(engine->ActiveSceneName(), "Level2");
  EXPECT_EQ(gm->currentLevel, 2);
}

TEST_F(LevelsPanelTest, CloseReturnsToTheCurrentLevel) {
  GameManager* gm = StartGame();
  // Opening level 3 first makes it the current level, which the close button must return to after
  // the level's scene has been replaced.
  gm->OpenLevel(3);
  Frames(1);
  Open("Levels");
  Tap("closeButton");
  EXPECT_EQ(engine->ActiveSceneName(), "Level3");
}

}  // namespace
}  // namespace qx::test
