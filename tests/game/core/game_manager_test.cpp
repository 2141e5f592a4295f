/*
 * Drives a game manager through starts, level changes and the back key, and checks what it keeps
 * in memory against what it saves. Each test fills the preference store first and then calls
 * MakeManager, because the manager reads its saved progress as it starts. Level numbers passed to
 * OpenLevel are indexes into currentLanguageLevelList, whose entries are scene numbers, so the two
 * differ once a language leaves a scene out. A test that needs a second start calls Restart before
 * making another manager, since a manager made beside a living one removes itself.
 */
#include "game/core/game_manager.h"

#include "game/core/pref_keys.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

using Ints = std::vector<int>;

class GameManagerTest : public GameTest {};

// The upper end is left out: Range(0, 8) gives 0 to 7, and from >= to gives an empty list.
Ints Range(int from, int to) {
  Ints v;
  for (int i = from; i < to; ++i) v.push_back(i);
  return v;
}

TEST_F(GameManagerTest, LevelListFollowsTheLanguageAndClampsProgress) {
  struct Case {
    const char* name;
    int lang;
    Ints latin, nonLatin, want;
  };
  const Case cases[] = {
      {"English takes every scene", Strings::English, {2}, {3}, Range(0, 8)},
      {"Turkish takes every scene", Strings::Turkish, {2}, {3}, Range(0, 8)},
      {"Spanish leaves out the latin skips", Strings::Spanish, {2, 5}, {3}, {0, 1, 3, 4, 6, 7}},
      {"Japanese leaves out the non-latin skips", Strings::Japanese, {2}, {0, 3}, {1, 2, 4, 5, 6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager of the previous case must be gone first, or MakeManager would return null for
    // this one.
    Restart();
    store.DeleteAll();
    // Both values lie past every list in the table. English has eight entries, so 20 and 9 both
    // become 7; Spanish has six, so both become 5.
    store.SetInt("lastUnlockedLevel", 20);
    store.SetInt("currentLevel", 9);
    Strings::In(ctx()).SetLanguage(c.lang);
    // The skip lists go in through the callback because the level list is already built from them
    // when MakeManager returns.
    GameManager* gm = MakeManager([&](GameManager& m) {
      m.latinSkippedLevels = c.latin;
      m.nonLatinSkippedLevels = c.nonLatin;
    });
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->currentLanguageLevelList, c.want);
    int last = int(c.want.size()) - 1;
    EXPECT_EQ(gm->currentLevel, last);
    EXPECT_EQ(gm->lastUnlockedLevel(), last);
    // The clamped value must also reach the store, not just the manager's memory.
    EXPECT_EQ(store.GetInt("lastUnlockedLevel"), last);
  }
}

TEST_F(GameManagerTest, ProgressBelowTheEndOfTheListIsKept) {
  store.SetInt("lastUnlockedLevel", 2);
  GameManager* gm = MakeManager();
  EXPECT_EQ(gm->lastUnlockedLevel(), 2);
  // With no saved current level the manager starts at -1, the index that stands for the start
  // screen.
  EXPECT_EQ(gm->currentLevel, -1);
}

TEST_F(GameManagerTest, FirstRunStoresFiftyCoinsAndLevelZero) {
  GameManager* gm = MakeManager();
  EXPECT_EQ(gm->coins(), 50);
  EXPECT_EQ(gm->lastUnlockedLevel(), 0);
  EXPECT_EQ(gm->currentLevel, -1);
  // The default of -1 tells a missing key from a stored value; with a default of 0 the level check
  // below would pass even if nothing had been written.
  EXPECT_EQ(store.GetInt("coins", -1), 50);
  EXPECT_EQ(store.GetInt("lastUnlockedLevel", -1), 0);
  EXPECT_FALSE(store.HasKey("currentLevel"));
}

TEST_F(GameManagerTest, StoredValuesFollowTheReadingConventions) {
  struct Case {
    const char* key;
    int stored;  // -1: absent
    bool on;
  };
  // Just 1 reads as on. A stored 2 reads as off, the same as 0, while an absent key counts as on,
  // so a fresh save has sound and music.
  const Case sound[] = {{"soundOn", 1, true}, {"soundOn", 0, false}, {"soundOn", 2, false}, {"soundOn", -1, true},
                        {"musicOn", 1, true}, {"musicOn", 2, false}, {"musicOn", -1, true}};
  for (const auto& c : sound) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    store.DeleteAll();
    if (c.stored >= 0) store.SetInt(c.key, c.stored);
    bool on = std::string(c.key) == "soundOn" ? AudioManager::SoundOn(ctx()) : AudioManager::MusicOn(ctx());
    EXPECT_EQ(on, c.on);
  }
  store.DeleteAll();
  // A stored zero is a real balance. The fifty starting coins are for a missing key, so a player
  // who has spent everything gets no refill.
  store.SetInt("coins", 0);
  EXPECT_EQ(MakeManager()->coins(), 0);
}

TEST_F(GameManagerTest, OpenLevelBelowMinusOneOpensTheStartScreenWithoutAnalytics) {
  GameManager* gm = MakeManager();
  // Starting from a level scene makes the change to the start screen visible.
  ASSERT_TRUE(engine->LoadSceneNow("Level3"));
  // Any index below -1 is brought up to -1: here -7 ends as -1, sends no event and leaves the
  // unlocked level at 0.
  gm->OpenLevel(-7);
  EXPECT_EQ(gm->currentLevel, -1);
  EXPECT_EQ(engine->ActiveSceneName(), "StartScreen");
  EXPECT_TRUE(Analytics::In(ctx()).Sent().empty());
  EXPECT_EQ(gm->lastUnlockedLevel(), 0);
}

TEST_F(GameManagerTest, OpeningAHigherLevelUnlocksItAndALowerOneDoesNot) {
  GameManager* gm = MakeManager();
  gm->OpenLevel(3);
  EXPECT_EQ(engine->ActiveSceneName(), "Level3");
  EXPECT_EQ(gm->lastUnlockedLevel(), 3);
  EXPECT_EQ(store.GetInt("lastUnlockedLevel"), 3);
  // Going back to level 1 moves currentLevel but leaves the unlocked level at 3, because opening a
  // level can raise that mark and not lower it.
  gm->OpenLevel(1);
  EXPECT_EQ(engine->ActiveSceneName(), "Level1");
  EXPECT_EQ(gm->currentLevel, 1);
  EXPECT_EQ(gm->lastUnlockedLevel(), 3);
  ASSERT_EQ(Analytics::In(ctx()).Sent().size(), 2u);
  EXPECT_EQ(Analytics::In(ctx()).Sent()[0].name, "LevelStarted");
  EXPECT_EQ(Analytics::In(ctx()).Sent()[0].backEnd, "engine");
  EXPECT_EQ(Analytics::In(ctx()).Sent()[0].params, (AnalyticsParams{{"Level", 3}}));
  EXPECT_EQ(Analytics::In(ctx()).Sent()[1].params, (AnalyticsParams{{"Level", 1}}));
}

TEST_F(GameManagerTest, OpeningPastTheEndReplaysTheLastSceneAndTheNextStartClamps) {
  GameManager* gm = MakeManager();
  // Eight scenes give indexes 0 to 7, so 8 is the first one past the end.
  gm->OpenLevel(8);
  EXPECT_EQ(engine->ActiveSceneName(), "Level7");
  EXPECT_EQ(gm->currentLevel, 7) << "an index past the end is brought into the list on entry";
  // The saved progress never names a level past the end of the list.
  EXPECT_EQ(gm->lastUnlockedLevel(), 7);
  EXPECT_EQ(store.GetInt("lastUnlockedLevel"), 7);
  EXPECT_EQ(Analytics::In(ctx()).Sent().back().params, (AnalyticsParams{{"Level", 7}}));

  Restart();
  GameManager* next = MakeManager();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->lastUnlockedLevel(), 7);
  EXPECT_EQ(store.GetInt("lastUnlockedLevel"), 7);
}

TEST_F(GameManagerTest, TheTurkishVariantIsOpenedWhenTheBuildHasIt) {
  // Level 2 alone gets a variant, so opening level 3 afterwards shows the fall back to the plain
  // scene name.
  WriteScene("Level2_Turkish");
  GameManager* gm = MakeManager();
  gm->OpenLevel(2);
  EXPECT_EQ(engine->ActiveSceneName(), "Level2_Turkish");
  gm->OpenLevel(3);
  EXPECT_EQ(engine->ActiveSceneName(), "Level3");
}

TEST_F(GameManagerTest, ASpanishListOpensTheSceneAfterASkippedOne) {
  Strings::In(ctx()).SetLanguage(Strings::Spanish);
  GameManager* gm = MakeManager([](GameManager& m) { m.latinSkippedLevels = {2}; });
  // With scene 2 left out the list runs 0, 1, 3 and on, so index 2 holds scene 3. Analytics
  // reports the scene number, not the index.
  gm->OpenLevel(2);
  EXPECT_EQ(engine->ActiveSceneName(), "Level3");
  EXPECT_EQ(Analytics::In(ctx()).Sent().back().params, (AnalyticsParams{{"Level", 3}}));
}

TEST_F(GameManagerTest, SkippedMarksCountOnlyWhenTheStoredValueIsOne) {
  GameManager* gm = MakeManager();
  gm->SetLevelSkipped(7);
  EXPECT_EQ(store.GetInt("skipped7", -1), 1);
  EXPECT_TRUE(gm->IsLevelSkipped(7));
  // Clearing a mark writes 0 and keeps the key, so a cleared level can still be told from one that
  // was never marked.
  gm->SetLevelNotSkipped(7);
  EXPECT_EQ(store.GetInt("skipped7", -1), 0);
  EXPECT_FALSE(gm->IsLevelSkipped(7));
  store.SetInt("skipped0", 2);
  EXPECT_FALSE(gm->IsLevelSkipped(0));
  EXPECT_EQ(keys::Skipped(12), "skipped12");
}

TEST_F(GameManagerTest, PassingALevelClearsItsMarkAndOpensTheLevelCompleteScreen) {
  GameManager* gm = MakeManager();
  gm->OpenLevel(3);
  // Drops the event sent by OpenLevel, so the list below holds just what LevelPassed sends.
  Analytics::In(ctx()).ClearSent();
  gm->LevelPassed();
  EXPECT_EQ(engine->ActiveSceneName(), "NextLevel");
  // Passing writes a 0 even though the level was never skipped. The progress tally counts such a 0
  // as solved in saves that have no solved marks.
  EXPECT_TRUE(store.HasKey("skipped3"));
  EXPECT_EQ(store.GetInt("skipped3", -1), 0);
  ASSERT_EQ(EventNames(), std::vector<std::string>{"LevelCompleted"});
  EXPECT_EQ(Analytics::In(ctx()).Sent()[0].params, (AnalyticsParams{{"Level", 3}}));
  // The index stays on the passed level while the complete screen shows; the back key relies on it
  // to return to that level.
  EXPECT_EQ(gm->currentLevel, 3);
}

TEST_F(GameManagerTest, SkippingMarksTheLevelAndOpensTheNextWithoutTheCompleteScreen) {
  GameManager* gm = MakeManager();
  gm->OpenLevel(2);
  gm->SkipLevel();
  EXPECT_TRUE(gm->IsLevelSkipped(2));
  EXPECT_EQ(gm->currentLevel, 3);
  EXPECT_EQ(engine->ActiveSceneName(), "Level3");
  // Replaying and passing the skipped level takes its mark away again.
  gm->OpenLevel(2);
  gm->LevelPassed();
  EXPECT_FALSE(gm->IsLevelSkipped(2));
}

TEST_F(GameManagerTest, ASecondManagerRemovesItselfWithoutReadingTheStore) {
  GameManager* first = MakeManager();
  // Changed behind the first manager's back: a second manager that read the store would show 99,
  // and one that saved its own start values would overwrite it.
  store.SetInt("coins", 99);
  EXPECT_EQ(MakeManager(), nullptr);
  // Gives the surplus manager a frame to be removed before the components are counted.
  Frames(1);
  EXPECT_EQ(GameManager::instance(ctx()).Get(), first);
  EXPECT_EQ(first->coins(), 50);
  EXPECT_EQ(store.GetInt("coins"), 99);
  int managers = 0;
  engine->ForEachComponent([&](Component& c) { managers += dynamic_cast<GameManager*>(&c) != nullptr; });
  EXPECT_EQ(managers, 1);
}

TEST_F(GameManagerTest, BackKeyGoesOneLevelBackOrReturnsToTheLevel) {
  struct Case {
    const char* scene;
    int current;
    const char* wantScene;
    int wantCurrent;
  };
  // From a level scene the back key opens the index one lower, and from level 0 the start screen
  // at -1. From the other scenes it reopens the current level, so the index stays the same.
  const Case cases[] = {
      {"Level5", 5, "Level4", 4},   {"Level0", 0, "StartScreen", -1}, {"LevelRate", 4, "Level4", 4},
      {"Settings", 5, "Level5", 5}, {"Levels", 2, "Level2", 2},       {"NextLevel", 6, "Level6", 6},
  };
  GameManager* gm = MakeManager();
  Frames(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(engine->LoadSceneNow(c.scene));
    // LoadSceneNow goes round the manager, so the index that belongs to the scene is set by hand.
    gm->currentLevel = c.current;
    engine->input.backPressed = true;
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), c.wantScene);
    EXPECT_EQ(gm->currentLevel, c.wantCurrent);
  }
  // On the start screen there is nothing further back, so the key sends the app to the background
  // and the scene stays.
  ASSERT_TRUE(engine->LoadSceneNow("StartScreen"));
  engine->input.backPressed = true;
  Frames(1);
  EXPECT_EQ(services.sentToBackground, 1);
  EXPECT_EQ(engine->ActiveSceneName(), "StartScreen");
}

}  // namespace
}  // namespace qx::test
