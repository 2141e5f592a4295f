// The game's QA commands, run as scripts against a running game manager.
#include "engine/qa/runner.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/marker_motion.h"
#include "game/core/strings.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

// Scripts run through the same host and runner for a whole test, so events and sounds consumed by
// one check are gone for the next.
class GameCommandsTest : public GameTest {
 protected:
  void SetUp() override {
    // The base comes first because the host is built on the engine it creates.
    GameTest::SetUp();
    host = std::make_unique<EngineQaHost>(*engine);
    runner = std::make_unique<QaRunner>(*host);
  }
  void TearDown() override {
    // Teardown runs in reverse of setup: the runner was built on the host and the host on the
    // engine, so each goes before what it refers to.
    runner.reset();
    host.reset();
    GameTest::TearDown();
  }
  /// Both managers after their first frame, and a button that asks for a video.
  GameManager* StartGame() {
    MakeAudioManager();
    GameManager* gm = MakeManager([](GameManager& m) {
      m.correctPrefab = TemplateRef{"CorrectMarker"};
      m.wrongPrefab = TemplateRef{"WrongMarker"};
    });
    Frames(1);
    AddWatchButton();
    return gm;
  }
  // Scripts tap this button by name. Its image gives the press something to hit, and the handler
  // looks the manager up at click time, so a click without one does nothing.
  void AddWatchButton() {
    Object* b = engine->CreateObject("watchButton");
    b->rect.anchoredPosition = {0, -600};
    b->rect.sizeDelta = {400, 150};
    b->AddComponent<Image>();
    b->AddComponent<Button>()->onClick.AddListener([this] {
      if (auto* gm = GameManager::instance(ctx()).Get()) gm->ShowRewarded();
    });
  }
  // The file name given here is the prefix of the error messages, as in "game.qs:1:".
  bool Run(const std::string& text) { return runner->RunText(text, "game.qs"); }
  /// Runs a one-line script that must fail; its message.
  std::string Failure(const std::string& line) {
    // If the line passes against expectation, that is recorded and the test goes on with whatever
    // error text the runner holds.
    EXPECT_FALSE(Run(line)) << line;
    return runner->error();
  }

  std::unique_ptr<EngineQaHost> host;
  std::unique_ptr<QaRunner> runner;
};

TEST_F(GameCommandsTest, OpenLevelCoinsAndAnalytics) {
  StartGame();
  // The script checks the event of level 3, then returns to the start screen, which logs no
  // LevelStarted. That is why the check after it finds no event at all.
  EXPECT_TRUE(Run(R"(
open-level 3
expect scene Level3
expect analytics LevelStarted Level=3
expect coins 50
open-level -1
expect scene StartScreen
)")) << runner->error();
  EXPECT_EQ(Failure("expect analytics LevelStarted"),
            "game.qs:1: expected analytics event \"LevelStarted\", got no event since the last check");
  // Run for its event alone: the next check must name Level=2 as what it got instead of 3.
  Run("open-level 2");
  EXPECT_EQ(Failure("expect analytics LevelStarted Level=3"),
            "game.qs:1: expected analytics event \"LevelStarted Level=3\", got LevelStarted Level=2");
  EXPECT_EQ(Failure("expect analytics LevelStarted Level"),
            "game.qs:1: expected a parameter as KEY=VALUE, got \"Level\"");
  EXPECT_EQ(Failure("expect coins 60"), "game.qs:1: expected 60 coins, got 50");
  // Removes the scene from the test's own root so that opening the level has to fail.
  fs::remove(root / "scenes" / "Level5.json");
  // Matches a part of the message, so text that follows the reason doesn't matter.
  EXPECT_NE(Failure("open-level 5").find("game.qs:1: open-level 5: scene \"Level5\" does not exist"), std::string::npos)
      << runner->error();
}

TEST_F(GameCommandsTest, LevelPassedLoadsTheLevelCompleteScreenOfTheOpenLevel) {
  StartGame();
  // StartGame opens no level, so there is nothing to pass yet. The same command succeeds below
  // once level 2 is open.
  EXPECT_EQ(Failure("level-passed"), "game.qs:1: level-passed: no level has been opened");
  EXPECT_TRUE(Run(R"(
open-level 2
level-passed
expect scene NextLevel
expect analytics LevelCompleted Level=2
)")) << runner->error();
}

// StartGame is left out on purpose: without a manager, both commands must report that instead of
// crashing.
TEST_F(GameCommandsTest, CommandsNeedARunningGameManager) {
  EXPECT_EQ(Failure("expect coins 50"),
            "game.qs:1: expect coins: no GameManager is running (the start scene carries it)");
  EXPECT_EQ(Failure("open-level 0"), "game.qs:1: open-level: no GameManager is running (the start scene carries it)");
}

TEST_F(GameCommandsTest, MarkersAreCountedByKindWhileTheyLive) {
  StartGame();
  GameManager* gm = GameManager::instance(ctx()).Get();
  engine->Instantiate(gm->correctPrefab, {300, 300}, 0, nullptr);
  engine->Instantiate(gm->wrongPrefab, {300, 300}, 0, nullptr);
  engine->Instantiate(gm->wrongPrefab, {600, 300}, 0, nullptr);
  // The two kinds live for different times. After 1.1 s both crosses are gone while the tick
  // remains, and after 3.1 s in total the tick has gone too.
  EXPECT_TRUE(Run(R"(
expect markers correct 1
expect markers wrong 2
wait 1.1
expect markers wrong 0
expect markers correct 1
wait 2
expect markers correct 0
)")) << runner->error();
  EXPECT_EQ(Failure("expect markers wrong 1"), "game.qs:1: expected 1 live wrong markers, got 0");
}

// A level that shows and removes its own tick and cross: the icons count while they are shown,
// and the hidden originals they are cloned from do not.
TEST_F(GameCommandsTest, PlainIconsCountAsMarkersWhileShown) {
  StartGame();
  // These icons have no AutoDestroySelf. Both carry the same component, so their object names are
  // what tells a cross from a tick.
  Object* cross = engine->CreateObject("wrongIconPrefab");
  cross->AddComponent<MarkerMotion>();
  Object* hiddenTick = engine->CreateObject("correctIconPrefab");
  hiddenTick->AddComponent<MarkerMotion>();
  hiddenTick->SetActive(false);
  EXPECT_TRUE(Run("expect markers wrong 1\nexpect markers correct 0")) << runner->error();
  engine->Destroy(cross);
  EXPECT_TRUE(Run("expect markers wrong 0")) << runner->error();
}

TEST_F(GameCommandsTest, VideosAreWatchedAndClosedFromAScript) {
  StartGame();
  // Each watched video pays 25 coins, from 50 to 75 and then to 100, while the closed one pays
  // nothing. Mediation is used when it is on, even with mobile still on; with both off, the last
  // tap shows no video, so both ad commands fail afterwards.
  EXPECT_TRUE(Run(R"(
wait 0.5
tap watchButton
expect text videoService "via mobile"
expect text videoCountdown "Reward in 5 s"
ad watch
expect coins 75
expect sound getCouns
wait 0.5
tap watchButton
ad close
expect coins 75
ads mediation on
tap watchButton
expect text videoService "via mediation"
ad watch
expect coins 100
expect sound getCoins
ads mediation off
ads mobile off
tap watchButton
)")) << runner->error();
  EXPECT_EQ(Failure("ad watch"), "game.qs:1: ad watch: no video is showing");
  EXPECT_EQ(Failure("ad close"), "game.qs:1: ad close: no video is showing");
}

TEST_F(GameCommandsTest, ExpectSoundTakesASoundTypeOrAClipName) {
  AudioManager* am = MakeAudioManager();
  am->PlaySound(SoundType::getCouns);
  EXPECT_TRUE(Run("expect sound getCouns")) << runner->error();
  // Played again because the check above used up the first sound. The second check names the clip
  // instead of the type, and the third finds nothing left.
  am->PlaySound(SoundType::getCouns);
  EXPECT_TRUE(Run("expect sound getCoins")) << runner->error();
  EXPECT_EQ(Failure("expect sound getCouns"),
            "game.qs:1: expected sound \"getCouns\" (clip \"getCoins\"), got no sound");
  // A type without a clip gets a message of its own, so it isn't mistaken for a sound that was not
  // played.
  EXPECT_EQ(Failure("expect sound konfeti"),
            "game.qs:1: expect sound konfeti: the AudioManager has no clip for this sound type");
}

// The stored "lang" alone changes nothing; the command sets the language as a start in it would.
TEST_F(GameCommandsTest, LanguageLoadsItsTableAndRebuildsTheLevelList) {
  // Expected state after each command. Spanish and English share a title here, so the code and the
  // list length tell them apart.
  const struct {
    const char* name;
    int code;
    size_t levels;
    const char* title;
  } cases[] = {{"tr", Strings::Turkish, 8, "Seviye {0}"},
               {"es", Strings::Spanish, 7, "Level {0}"},
               {"en", Strings::English, 8, "Level {0}"}};
  GameManager* gm = StartGame();
  // Set before the first language command, which rebuilds the list. Spanish drops level 5 and has
  // 7 entries; Turkish and English keep all 8.
  gm->latinSkippedLevels = {5};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Run(std::string("language ") + c.name)) << runner->error();
    EXPECT_EQ(Strings::In(ctx()).curLang(), c.code);
    EXPECT_EQ(store.GetInt("lang"), c.code);
    EXPECT_EQ(gm->currentLanguageLevelList.size(), c.levels);
    EXPECT_EQ(Strings::In(ctx()).Get("level_title").value_or(""), c.title);
  }
  EXPECT_EQ(Failure("language de"),
            "game.qs:1: language: expected en|tr|es|ja, got \"de\" (usage: language en|tr|es|ja)");
}

}  // namespace
}  // namespace qx::test
