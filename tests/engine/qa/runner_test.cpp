// The interpreter on a tiny scene: taps reach buttons, expectations pass and fail with FILE:LINE.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/platform/headless_services.h"
#include "qa_fixture.h"

namespace qx {
namespace {

using QaRunnerTest = QaFixture;

// okButton's onClick has two entries: one sets the label's text to "Clicked", the other, which
// names no target, sets the button's own sprite to moon. Checking both shows that the whole list
// ran.
TEST_F(QaRunnerTest, TapOnAButtonChangesTheTextItDrives) {
  ASSERT_TRUE(
      Run("expect text label \"Ready\"\n"
          "tap okButton\n"
          "expect text label \"Clicked\"\n"
          "expect sprite okButton moon\n"))
      << runner().error();
  EXPECT_EQ(runner().linesRun(), 4);
}

TEST_F(QaRunnerTest, TapOnCoordinatesHitsWhatIsThere) {
  // WorldRect is in the same coordinates that scripts use, so its centre can be written straight
  // into the line. std::to_string gives six decimals, which the number parser accepts.
  Vec2 c = engine().Find("okButton")->WorldRect().Center();
  ASSERT_TRUE(Run("tap " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nexpect text label Clicked"))
      << runner().error();
}

TEST_F(QaRunnerTest, FailingExpectationsSayExpectedAndGotWithFileAndLine) {
  // `expect hidden` needs an object that exists, so an unknown name is an error there, while
  // `expect gone` wants no such object and fails even on a hidden one. closeButton is active
  // itself but sits under the inactive panel, hence "hidden by a parent". The position case shows
  // the tolerance of 1 used when the line gives none.
  const std::pair<const char*, const char*> cases[] = {
      {"# first\nwait 0\nexpect text label \"Clicked\"", "tiny.qs:3: expected text \"Clicked\", got \"Ready\""},
      {"expect scene Menu", "tiny.qs:1: expected scene \"Menu\", got \"Tiny\""},
      {"expect sprite okButton moon", "tiny.qs:1: expected sprite \"moon\", got \"star\""},
      {"expect shown panel", "tiny.qs:1: expected \"panel\" shown, got hidden"},
      {"expect shown closeButton", "tiny.qs:1: expected \"closeButton\" shown, got hidden by a parent"},
      {"expect hidden okButton", "tiny.qs:1: expected \"okButton\" hidden, got shown as \"okButton\""},
      {"expect hidden noSuchThing", "tiny.qs:1: unknown target \"noSuchThing\" in scene \"Tiny\""},
      {"expect gone okButton", "tiny.qs:1: expected \"okButton\" gone, got shown as \"okButton\""},
      {"expect gone panel", "tiny.qs:1: expected \"panel\" gone, got hidden as \"panel\""},
      {"expect interactable lockedButton", "tiny.qs:1: expected \"lockedButton\" interactable, got not interactable"},
      {"expect not-interactable okButton", "tiny.qs:1: expected \"okButton\" not interactable, got interactable"},
      {"expect interactable label", "tiny.qs:1: \"label\" has no control that takes taps"},
      {"expect pref coins 50", "tiny.qs:1: expected pref coins = 50, got no key"},
      {"pref set coins 75\nexpect pref coins 50", "tiny.qs:2: expected pref coins = 50, got 75"},
      {"pref set-string lang en\nexpect pref lang tr", "tiny.qs:2: expected pref lang = \"tr\", got \"en\""},
      {"pref set coins 5\nexpect no-pref coins", "tiny.qs:2: expected no pref coins, got 5"},
      {"expect position okButton 0 0", "tiny.qs:1: expected \"okButton\" at (0, 0) ± 1, got (340, 960)"},
  };
  for (auto& [script, message] : cases) {
    // Prefs outlast a script, so they are cleared to let each case start without keys; "got no
    // key" depends on that.
    PrefStore::In(ctx()).DeleteAll();
    EXPECT_FALSE(Run(script)) << script;
    EXPECT_EQ(runner().error(), message) << script;
  }
}

TEST_F(QaRunnerTest, PassingStateExpectations) {
  // The tolerance is applied to x and y separately and includes its limit: (345, 955) is 5 off on
  // both axes, about 7.07 in a straight line, and still passes with 5. The pref lines depend on
  // their order, since `expect no-pref coins` has to come before coins is set.
  ASSERT_TRUE(
      Run("expect scene Tiny\n"
          "expect hidden panel\n"
          "expect hidden closeButton\n"
          "expect gone noSuchThing\n"
          "expect shown okButton\n"
          "expect interactable okButton\n"
          "expect not-interactable lockedButton\n"
          "expect position okButton 340 960\n"
          "expect position okButton 345 955 5\n"
          "expect no-pref coins\n"
          "pref set coins 50\n"
          "expect pref coins 50\n"
          "pref set-string name \"Ada L\"\n"
          "expect pref name \"Ada L\"\n"))
      << runner().error();
}

TEST_F(QaRunnerTest, UnknownAndHiddenTargetsAreErrors) {
  // Reading a text or dragging to an object fails on an unknown name just as a tap does. A release
  // or move without a pointer number means pointer 0 in the first case, while `move 1 100 100`
  // names pointer 1 itself.
  const std::pair<const char*, const char*> cases[] = {
      {"wait 0.1\ntap nowhere", "tiny.qs:2: unknown target \"nowhere\" in scene \"Tiny\""},
      {"tap closeButton", "tiny.qs:1: target \"closeButton\" is hidden"},
      {"expect text ghost \"x\"", "tiny.qs:1: unknown target \"ghost\" in scene \"Tiny\""},
      {"drag okButton ghost", "tiny.qs:1: unknown target \"ghost\" in scene \"Tiny\""},
      {"release", "tiny.qs:1: pointer 0 is not down"},
      {"move 1 100 100", "tiny.qs:1: pointer 1 is not down (press it first)"},
      {"press okButton\npress okButton", "tiny.qs:2: pointer 0 is already down"},
  };
  for (auto& [script, message] : cases) {
    // The cases assume that no pointer is down at the start: `release` must fail, and the first of
    // the two presses must succeed so that the second one is refused.
    runner().context().pointers.clear();
    EXPECT_FALSE(Run(script)) << script;
    EXPECT_EQ(runner().error(), message) << script;
  }
}

TEST_F(QaRunnerTest, SharedNamesMeanTheOneShownOrNeedAPath) {
  // Only the bg under card is shown, so the bare name means that one: its y is 960 - 700 = 260.
  // `expect shown dot` passes although two dots are shown, because it doesn't have to settle on
  // one of them.
  ASSERT_TRUE(
      Run("expect shown bg\n"
          "expect hidden panel/bg\n"
          "expect shown card/bg\n"
          "expect position bg 540 260\n"
          "tap bg\n"
          "tap card/bg\n"
          "expect shown dot\n"))
      << runner().error();
  // A tap needs a single object, and with both dots shown nothing decides between them.
  EXPECT_FALSE(Run("tap dot"));
  EXPECT_EQ(runner().error(),
            "tiny.qs:1: target \"dot\" is ambiguous: 2 shown objects match (dot, dot); use a longer path");
  // A path that leads to the hidden bg is reported as hidden; it doesn't fall back to the shown bg
  // under card.
  EXPECT_FALSE(Run("tap panel/bg"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: target \"panel/bg\" is hidden");
  EXPECT_FALSE(Run("tap card/nothing"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: unknown target \"card/nothing\" in scene \"Tiny\"");
  // A leading "/" anchors the path at the scene root.
  EXPECT_TRUE(Run("tap /card/bg\nexpect shown /card\nexpect hidden /panel/bg")) << runner().error();
  // Neither bg is a direct child of the scene root, so the anchored path finds nothing.
  EXPECT_FALSE(Run("tap /bg"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: unknown target \"/bg\" in scene \"Tiny\"");
}

TEST_F(QaRunnerTest, ABadLineStopsTheScriptBeforeAnythingRuns) {
  long before = engine().time.frameCount;
  EXPECT_FALSE(Run("wait 1\ntap okButton\nwait x"));
  EXPECT_EQ(runner().error(), "tiny.qs:3: wait: expected a number for SECONDS, got \"x\" (usage: wait SECONDS)");
  EXPECT_EQ(engine().time.frameCount, before);
  EXPECT_EQ(runner().linesRun(), 0);
}

TEST_F(QaRunnerTest, WaitAdvancesWholeFramesOfASixtiethOfASecond) {
  // Seconds become frames at 60 a second: 2.5 gives 150. 0.01 seconds is 0.6 of a frame and costs
  // a whole one, while 0 runs none. `frames` takes the count directly.
  const std::pair<const char*, long> cases[] = {
      {"wait 1", 60}, {"wait 0.5", 30}, {"wait 0.01", 1}, {"wait 0", 0}, {"wait 2.5", 150}, {"frames 7", 7},
  };
  for (auto& [script, frames] : cases) {
    // The engine keeps running from case to case, so frames and time are measured as differences
    // from here.
    long f0 = engine().time.frameCount;
    double t0 = engine().time.time;
    ASSERT_TRUE(Run(script)) << runner().error();
    EXPECT_EQ(engine().time.frameCount - f0, frames) << script;
    // The small margin allows for rounding when many sixtieths are added up.
    EXPECT_NEAR(engine().time.time - t0, frames / 60.0, 1e-4) << script;
  }
  // -1 is a well-formed number, so it gets past the argument check; the refusal is about the time
  // itself and carries no usage text.
  EXPECT_FALSE(Run("wait -1"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: time must not be negative, got -1.000000");
}

TEST_F(QaRunnerTest, ExpectLogSeesOnlyLinesSinceTheLastCheck) {
  Log::Info("coins now 75");
  // The words need no quotes, as the rest of the line is taken as one text. This check uses up the
  // logged line, which is why the same check right after it finds no log lines.
  ASSERT_TRUE(Run("expect log coins now 75")) << runner().error();
  EXPECT_FALSE(Run("expect log coins now 75"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: expected a log line containing \"coins now 75\", got no log lines");
  Run("expect no-log-errors");  // takes whatever earlier tests logged
  Log::Error("something broke");
  EXPECT_FALSE(Run("expect no-log-errors"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: expected no logged errors, got \"something broke\"");
  // The failing check before this one has already taken the error, so a failure isn't reported a
  // second time.
  EXPECT_TRUE(Run("expect no-log-errors")) << runner().error();
}

TEST_F(QaRunnerTest, ExpectLogSeesWhatWasLoggedBeforeTheScriptBegan) {
  Log::Info("start-up line 4711");
  // This runner is created after the line was logged, so its first check has to reach back past
  // its own construction.
  QaRunner fresh(host());
  EXPECT_TRUE(fresh.RunText("expect log start-up line 4711", "fresh.qs")) << fresh.error();
}

TEST_F(QaRunnerTest, ExpectNoSoundSeesOnlySoundsSinceTheLastCheck) {
  // Path leads into the fixture's temporary folder, so the files written here disappear in
  // TearDown.
  std::filesystem::create_directories(ctx().assets().Path("sounds"));
  std::ofstream(ctx().assets().Path("sounds/sounds.json")) << R"({"beep": {"file": "beep.wav", "group": "sound"}})";
  // The engine was created before this manifest was written, so "beep" has to be read in now.
  Audio::In(ctx()).ReloadManifest();
  Run("expect no-sound");  // takes whatever earlier tests played
  // Must pass whatever the run above returned, because that run emptied the list.
  ASSERT_TRUE(Run("expect no-sound")) << runner().error();
  // The folder holds no beep.wav, only the manifest entry; the check reports the name that was
  // asked for.
  Audio::In(ctx()).Play("beep");
  EXPECT_FALSE(Run("expect no-sound"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: expected no sound, got beep");
  EXPECT_TRUE(Run("expect no-sound")) << runner().error();
}

TEST_F(QaRunnerTest, ExpectUrlSeesOnlyUrlsOpenedSinceTheLastCheck) {
  ctx().services().OpenURL("https://example.org/page");
  // The beginning of the URL is enough for a match. The check uses up what was opened, so
  // repeating it finds none.
  ASSERT_TRUE(Run("expect url https://example.org/")) << runner().error();
  EXPECT_FALSE(Run("expect url https://example.org/"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: expected a URL starting with \"https://example.org/\", got none opened");
  // An opened address with a different beginning is quoted in the message, unlike the case above
  // where nothing had been opened.
  ctx().services().OpenURL("mailto:someone@example.org");
  EXPECT_FALSE(Run("expect url https://"));
  EXPECT_EQ(runner().error(),
            "tiny.qs:1: expected a URL starting with \"https://\", got \"mailto:someone@example.org\"");
}

TEST_F(QaRunnerTest, PauseAndResumeRaiseTheAppPauseEvent) {
  std::vector<bool> seen;
  ctx().services().OnPause.AddListener([&seen](bool p) { seen.push_back(p); });
  ASSERT_TRUE(Run("pause\nresume")) << runner().error();
  ctx().services().OnPause.RemoveAllListeners();
  // `pause` raises the event with true and `resume` with false, once each and in script order.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(QaRunnerTest, SensorCommandsSetTheInputTheGameReads) {
  // The third accel value goes into its own field, accelerationZ. The values 0.5 and -0.25 are
  // exact in binary, so they can be compared without a margin.
  ASSERT_TRUE(Run("accel 0.5 -0.25 -1\norient 2\nkey back")) << runner().error();
  const Input& in = engine().input;
  EXPECT_EQ(in.acceleration, Vec2(0.5f, -0.25f));
  EXPECT_EQ(in.accelerationZ, -1.0f);
  EXPECT_EQ(in.orientation, DeviceOrientation::PortraitUpsideDown);
  EXPECT_FALSE(Run("orient 7"));
  // Compares just the first 39 characters, up to the start of the bracket, so the rest of the
  // explanation may change without failing this test.
  EXPECT_EQ(runner().error().substr(0, 39), "tiny.qs:1: orientation must be 0..6 (1 ");
}

TEST_F(QaRunnerTest, NumbersBeyondWhatTheyCountAreRefusedWithFileAndLine) {
  // The clock near its end, so that adding 28 years leaves what it can hold.
  HeadlessServices late(std::filesystem::temp_directory_path().string(),
                        Clock::time_point(Clock::duration::max()) - std::chrono::hours(24 * 365));
  SystemServices* before = &ctx().services();
  // The context now points at a local object, so the services it had before are kept to be put
  // back at the end.
  ctx().SetServices(&late);
  // Two limits are tested. Arguments must lie within -1e9 to 1e9, and those messages end with the
  // usage. 900000000 seconds is within that, but it is about 28.5 years and the clock stands one
  // year before its end, so the clock's own range refuses it. The `clock set` dates lie beyond
  // either end of that range.
  const std::pair<const char*, const char*> cases[] = {
      {"clock add 1e300",
       "tiny.qs:1: clock add: expected a number from -1e9 to 1e9 for SECONDS, got \"1e300\" "
       "(usage: clock add SECONDS)"},
      {"wait -1e30",
       "tiny.qs:1: wait: expected a number from -1e9 to 1e9 for SECONDS, got \"-1e30\" (usage: wait SECONDS)"},
      {"press 540 960\nmove 0 1e30",
       "tiny.qs:2: move: expected a number from -1e9 to 1e9 for TARGET, got \"1e30\" "
       "(usage: move [POINTER] TARGET)"},
      {"press 540 960\nmove -1e30 0",
       "tiny.qs:2: move: expected a number from -1e9 to 1e9 for TARGET, got \"-1e30\" "
       "(usage: move [POINTER] TARGET)"},
      {"clock add 900000000",
       "tiny.qs:1: clock add 900000000: out of range; the clock holds "
       "1677-09-21T00:12:44Z to 2262-04-11T23:47:16Z"},
      {"clock set 2263-01-01T00:00:00Z",
       "tiny.qs:1: clock set 2263-01-01T00:00:00Z: out of range; the clock holds "
       "1677-09-21T00:12:44Z to 2262-04-11T23:47:16Z"},
      {"clock set 9999-12-31",
       "tiny.qs:1: clock set 9999-12-31: out of range; the clock holds "
       "1677-09-21T00:12:44Z to 2262-04-11T23:47:16Z"},
      {"clock set 1600-01-01T00:00:00Z",
       "tiny.qs:1: clock set 1600-01-01T00:00:00Z: out of range; the clock holds "
       "1677-09-21T00:12:44Z to 2262-04-11T23:47:16Z"},
  };
  for (auto& [script, message] : cases) {
    EXPECT_FALSE(Run(script)) << script;
    EXPECT_EQ(runner().error(), message) << script;
  }
  // late is destroyed when this test returns, before TearDown takes the engine apart, so the
  // context must have its earlier services back by then. The loop uses EXPECT checks, which don't
  // leave the test early, so this line is reached even after a mismatch.
  ctx().SetServices(before);
}

TEST_F(QaRunnerTest, HostWithoutAppRefusesScreenshotsAndClock) {
  // Arguments are checked before the host's abilities: shot.jpg is refused for its ending and
  // "tomorrow" for its format, although this host could carry out neither command. With good
  // arguments the message says what the host lacks.
  const std::pair<const char*, const char*> cases[] = {
      {"screenshot shot.png", "tiny.qs:1: screenshot \"shot.png\": screenshots need the app"},
      {"screenshot shot.jpg", "tiny.qs:1: a screenshot file must end in .png, got \"shot.jpg\""},
      {"clock add 60", "tiny.qs:1: this runner has no settable clock"},
      {"clock set tomorrow",
       "tiny.qs:1: expected an ISO-8601 time such as 2024-03-01T09:30:00 (local) or 2024-03-01T09:30:00Z, got "
       "\"tomorrow\""},
  };
  for (auto& [script, message] : cases) {
    EXPECT_FALSE(Run(script)) << script;
    EXPECT_EQ(runner().error(), message) << script;
  }
}

}  // namespace
}  // namespace qx
