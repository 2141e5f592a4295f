// The colour-words level's three questions played on its real scene, and the end of the game: which
// level's texts a screen shows, and the level-complete screen after the last level.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/auto_destroy_self.h"
#include "game/core/marker_motion.h"
#include "game/levels/level79.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

// Runs go through GameManager as in the game: Open lets it pick the scene for an index, Tap clicks
// only what a player could reach, and the rest reads back the markers, the shown question and the
// texts. Tests about the end of the game skip Open and build their own manager.
class PickLevelsTest : public GameTest {
 protected:
  /// A fresh run with the full level list, opening `index` on the scene `scene` of the build.
  void Open(int index, const std::string& scene) {
    fs::copy_file(fs::path(QX_DEFAULT_ASSET_DIR) / "scenes" / (scene + ".json"), root / "scenes" / (scene + ".json"),
                  fs::copy_options::overwrite_existing);
    Restart();
    GameManager* gm = MakeManager([](GameManager& m) {
      m.maxLevel = 78;
      m.correctPrefab = {"CorrectMarker"};
      m.wrongPrefab = {"WrongMarker"};
    });
    ASSERT_NE(gm, nullptr);
    // The manager chooses the scene from the index, so the scene copied above has to be the one
    // this index opens.
    gm->OpenLevel(index);
    Frames(3);
  }
  Object* Find(const std::string& name) {
    // The true makes hidden objects count as found, which ShownStage and the check of the all-done
    // banner depend on.
    Object* o = engine->Find(name, true);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  /// A player's tap: only a shown, interactable button clicks.
  void Tap(int button) {
    Object* o = Find("buttons[" + std::to_string(button) + "]");
    auto* b = o ? o->GetComponent<Button>() : nullptr;
    // The whole chain of parents is checked because a button of a hidden question may be active
    // itself while its stage is not.
    if (b && o->activeInHierarchy() && b->IsInteractable()) b->OnClickInvoke();
    Frames(1);
  }
  std::vector<AutoDestroySelf*> Markers(MarkerKind kind) {
    std::vector<AutoDestroySelf*> out;
    engine->ForEachComponent([&](Component& c) {
      auto* m = dynamic_cast<AutoDestroySelf*>(&c);
      if (m && !m->ended() && !m->gameObject()->destroyRequested() && m->Kind() == kind) out.push_back(m);
    });
    return out;
  }
  // Gives the number of the one active stage, -1 when none is active and 99 when several are, so
  // that two questions shown at once cannot pass for one.
  int ShownStage() {
    int shown = -1;
    for (int s = 0; s < 3; ++s)
      if (Find("stages[" + std::to_string(s) + "]")->activeSelf()) shown = shown == -1 ? s : 99;
    return shown;
  }
  std::string Question() { return Find("questionField")->GetComponent<Text>()->text; }
  std::string TextOf(const std::string& name) { return Find(name)->GetComponent<Text>()->text; }
};

TEST_F(PickLevelsTest, ColourWordsWalkThreeQuestionsAndAnyWrongTapStartsOver) {
  struct Case {
    const char* name;
    std::vector<int> taps;
    int stage;  // shown afterwards; -1 when solved
    int wrong;
  };
  // Buttons 0 to 2 belong to the first question, 3 to 5 to the second and 6 to 8 to the third,
  // with 0, 5 and 6 as the answers. The taps 0, 5, 7 reach the third question, miss it and land
  // back on stage 0 with one cross.
  const Case cases[] = {
      {"at the start", {}, 0, 0},
      {"the red paint", {0}, 1, 0},
      {"then the yellow paint", {0, 5}, 2, 0},
      {"then the word red", {0, 5, 6}, -1, 0},
      {"the word red in the first question", {1}, 0, 1},
      {"the green paint in the first question", {2}, 0, 1},
      {"0 then 4", {0, 4}, 0, 1},
      {"the word yellow in the second question", {0, 3}, 0, 1},
      {"the red paint in the third question", {0, 5, 7}, 0, 1},
      {"the last one in the third question", {0, 5, 8}, 0, 1},
      {"a button of a hidden question does nothing", {5, 6}, 0, 0},
      // the cross of the wrong try is cleared by the tick
      {"after starting over the three answers still pass", {0, 4, 0, 5, 6}, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(67, "Level67");
    for (int t : c.taps) Tap(t);
    EXPECT_EQ(int(Markers(MarkerKind::wrong).size()), c.wrong);
    if (c.stage == -1) {
      EXPECT_EQ(Markers(MarkerKind::correct).size(), 1u);
      // Solving leaves the third question on screen but switches off its three buttons, so no
      // further tap can count.
      EXPECT_EQ(ShownStage(), 2);
      for (int i : {6, 7, 8})
        EXPECT_FALSE(Find("buttons[" + std::to_string(i) + "]")->GetComponent<Button>()->interactable);
    } else {
      EXPECT_EQ(Markers(MarkerKind::correct).size(), 0u);
      EXPECT_EQ(ShownStage(), c.stage);
      auto levels = engine->SceneRoot().GetComponentsInChildren<Level79>(true);
      ASSERT_EQ(levels.size(), 1u);
      // The expected text comes from the level itself, so this checks that the shown question
      // belongs to the stage and not how it is worded.
      EXPECT_EQ(Question(), levels.front()->StageText(c.stage));
    }
  }
}

TEST_F(PickLevelsTest, AWrongColourShowsAHalfSecondCrossBesideTheLevel) {
  Open(67, "Level67");
  Tap(0);
  Tap(4);
  auto wrong = Markers(MarkerKind::wrong);
  ASSERT_EQ(wrong.size(), 1u);
  // The cross is a sibling of the level object, not a child of it.
  EXPECT_EQ(wrong[0]->gameObject()->Parent(), Find("level")->Parent());
  // Only the height is compared, with the place the cross was put at, since the marker may move on
  // its own afterwards.
  EXPECT_NEAR(wrong[0]->gameObject()->GetComponent<MarkerMotion>()->putAt().y, Find("buttons[4]")->Position().y, 0.5f);
  Frames(27);  // 0.45 s after the tap
  EXPECT_EQ(Markers(MarkerKind::wrong).size(), 1u);
  // Five more frames make 32 after the tap, just past the 30 that half a second takes.
  Frames(5);
  EXPECT_EQ(Markers(MarkerKind::wrong).size(), 0u);
}

TEST_F(PickLevelsTest, TheColourQuestionsAreAskedInThePlayersLanguage) {
  // Set before Open, so the choice has to outlast the restart in there: the first question is
  // already expected in Turkish.
  Strings::In(ctx()).SetLanguage(Strings::Turkish);
  Open(67, "Level67");
  EXPECT_EQ(Question(), "Kırmızı rengi seç!");
  Tap(0);
  EXPECT_EQ(Question(), "Sarıyı seç!");
  Tap(5);
  EXPECT_EQ(Question(), "'Kırmızı'yı seç!");
}

TEST(SceneNumberOfName, ReadsOnlyLevelScenes) {
  // The number must follow "Level" directly, without a leading zero, and may be followed by a
  // suffix that starts with an underscore. A number too large to hold gives -1 like any other name
  // that does not fit.
  const std::pair<const char*, int> cases[] = {
      {"Level0", 0},           {"Level77", 77},   {"Level12_Turkish", 12}, {"Levels", -1},
      {"LevelRate", -1},       {"Level", -1},     {"Level1x", -1},         {"Level07", -1},
      {"LevelUnderTest3", -1}, {"NextLevel", -1}, {"StartScreen", -1},     {"Level99999999999", -1},
  };
  for (auto& [name, want] : cases) EXPECT_EQ(GameManager::SceneNumberOfName(name), want) << name;
}

TEST_F(PickLevelsTest, AScreenShowsTheTextsOfItsOwnLevelEvenPastTheEnd) {
  struct Case {
    const char* name;
    std::vector<int> skipped;  // scenes the language's list leaves out
    const char* scene;
    int currentLevel;
    int wantScene, wantIndex;
  };
  // With 78 levels the last index is 77, so a current level of 78 is shown as 77. When the list
  // leaves out scene 10, index 10 plays scene 11, and scene 11 leads back to index 10.
  const Case cases[] = {
      {"a level scene", {}, "Level5", 5, 5, 5},
      {"the last level played again", {}, "Level77", 78, 77, 77},
      {"a Turkish variant", {}, "Level12_Turkish", 12, 12, 12},
      {"level complete after the last level", {}, "NextLevel", 78, 77, 77},
      {"level complete", {}, "NextLevel", 3, 3, 3},
      {"a menu over a level", {}, "Levels", 10, 10, 10},
      {"the rate prompt", {}, "LevelRate", 4, 4, 4},
      {"the start screen", {}, "StartScreen", -1, -1, -1},
      {"a list without scene 10: its level scene", {10}, "Level11", 10, 11, 10},
      {"a list without scene 10: level complete", {10}, "NextLevel", 10, 11, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // The skip list is tried in Spanish, a language it applies to; the cases without one run in
    // English.
    Strings::In(ctx()).SetLanguage(c.skipped.empty() ? Strings::English : Strings::Spanish);
    GameManager* gm = MakeManager([&](GameManager& m) {
      m.maxLevel = 78;
      m.latinSkippedLevels = c.skipped;
    });
    ASSERT_NE(gm, nullptr);
    gm->currentLevel = c.currentLevel;
    GameManager::ShownLevel shown = gm->LevelShown(c.scene);
    EXPECT_EQ(shown.scene, c.wantScene);
    EXPECT_EQ(shown.index, c.wantIndex);
  }
}

TEST_F(PickLevelsTest, TheLastLevelPlayedAgainAsksOnlyForItsOwnKeys) {
  // A small stand-alone scene with one text for each kind of key, so whatever is logged while it
  // opens comes from these three lookups.
  WriteScene("Level77", R"({"objects": [
    {"name": "title", "text": {"text": "-"}, "components": [{"type": "LocalizeMe", "itemType": "title"}]},
    {"name": "question", "text": {"text": "-"}, "components": [{"type": "LocalizeMe", "itemType": "question"}]},
    {"name": "hint", "text": {"text": "-"}, "components": [{"type": "LocalizeMe", "itemType": "hint"}]}]})");
  GameManager* gm = MakeManager([](GameManager& m) { m.maxLevel = 78; });
  ASSERT_NE(gm, nullptr);
  // Taken before opening, since asking for the texts of a level 79 would show up as new errors.
  int errors = Log::ErrorCount();
  // Index 78 is one past the end, so scene Level77 opens again with the title and keys of level
  // 78.
  gm->OpenLevel(78);
  Frames(2);
  ASSERT_EQ(engine->ActiveSceneName(), "Level77");
  EXPECT_EQ(Log::ErrorCount(), errors);
  EXPECT_EQ(TextOf("title"), "Level 78");
  EXPECT_EQ(TextOf("question"), Strings::In(ctx()).cur().at("question_78"));
  EXPECT_EQ(TextOf("hint"), Strings::In(ctx()).cur().at("hint_78"));
}

TEST_F(PickLevelsTest, SkippingAndSolvingPastTheEndMarkTheLastLevel) {
  GameManager* gm = MakeManager();  // eight levels
  gm->OpenLevel(7);
  gm->SkipLevel();
  EXPECT_EQ(engine->ActiveSceneName(), "Level7");
  // Skipping the last level moves the index to 8, past the end, while the scene stays Level7. The
  // skip mark belongs to level 7, and passing afterwards has to clear it there without writing
  // anything for an eighth index.
  EXPECT_EQ(gm->currentLevel, 8);
  EXPECT_TRUE(gm->IsLevelSkipped(7));
  gm->LevelPassed();
  EXPECT_FALSE(gm->IsLevelSkipped(7));
  EXPECT_FALSE(store.HasKey("skipped8"));
  EXPECT_EQ(store.GetInt("lastUnlockedLevel"), 7);
}

TEST_F(PickLevelsTest, OnlyTheLastLevelSaysEveryLevelIsDone) {
  // Index 78 counts as the last level too, as that is where the game stands once level 77 has been
  // passed.
  const std::pair<int, bool> cases[] = {{0, false}, {4, false}, {76, false}, {77, true}, {78, true}};
  for (int n : {76, 77}) WriteScene("Level" + std::to_string(n));
  fs::copy_file(fs::path(QX_DEFAULT_ASSET_DIR) / "scenes" / "NextLevel.json", root / "scenes" / "NextLevel.json",
                fs::copy_options::overwrite_existing);
  for (int lang : {Strings::English, Strings::Turkish}) {
    for (auto [index, done] : cases) {
      SCOPED_TRACE("language " + std::to_string(lang) + ", level index " + std::to_string(index));
      // The manager starts afresh for each case but the store does not, so levels solved in
      // earlier cases and in the first language stay solved.
      Restart();
      Strings::In(ctx()).SetLanguage(lang);
      GameManager* gm = MakeManager([](GameManager& m) { m.maxLevel = 78; });
      ASSERT_NE(gm, nullptr);
      gm->OpenLevel(index);
      gm->LevelPassed();
      Frames(2);
      ASSERT_EQ(engine->ActiveSceneName(), "NextLevel");
      EXPECT_EQ(gm->IsLastLevel(index), done);
      EXPECT_EQ(Find("allDone")->activeSelf(), done);
      if (done) {
        // The store keeps what the cases before solved: levels 1, 5, 77 and 78, so 74 are still open
        // and the banner says so rather than that the game is finished.
        EXPECT_EQ(TextOf("card/allDone/label"), Strings::Format(Strings::In(ctx()).cur().at("game_end_open"), 74));
      }
      // The title counts from 1 and stops at the last level: index 4 gives 5, and both 77 and 78
      // give 78.
      EXPECT_EQ(TextOf("levelTitle"),
                Strings::Format(Strings::In(ctx()).cur().at("level_title"), std::min(index, 77) + 1));
    }
  }
}

}  // namespace
}  // namespace qx::test
