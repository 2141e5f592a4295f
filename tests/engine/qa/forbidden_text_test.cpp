// "forbid-text": a listed text seen on screen after any frame fails the line that ran that frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/qa/forbidden_texts.h"
#include "engine/ui/text.h"
#include "qa_fixture.h"

namespace qx {
namespace {

TEST(TextPatternTest, BracesZeroStandForAWholeNumber) {
  struct Case {
    const char* pattern;
    const char* shown;
    bool matches;
  };
  // {0} takes an optional minus and at least one digit, and the pattern must cover the whole text:
  // "Level 3a" fails on the trailing letter and "Level -" for want of a digit. Without {0} the two
  // texts must be equal, case included, so "Tap" doesn't match "Tap them" in either direction.
  const Case cases[] = {
      {"Level {0}", "Level 12", true},
      {"Level {0}", "Level -3", true},
      {"Level {0}", "Level ", false},
      {"Level {0}", "Level 3a", false},
      {"Level {0}", "Level x", false},
      {"Level {0}", "Level -", false},
      {"{0} taps left", "100 taps left", true},
      {"{0} taps left", "taps left", false},
      {"Spoonfuls: {0} / 3", "Spoonfuls: 2 / 3", true},
      {"Tap", "Tap them", false},
      {"Tap them", "Tap", false},
      {"OK", "OK", true},
      {"OK", "ok", false},
      {"", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesTextPattern(c.pattern, c.shown), c.matches) << c.pattern << " / " << c.shown;
}

using ForbidTextTest = QaFixture;

// Needs a loaded scene with an object "label" that has a Text. The reference is into that scene,
// so it has to be fetched again after a reload.
Text& Label(Engine& e) { return *e.Find("label")->GetComponent<Text>(); }

TEST_F(ForbidTextTest, AForbiddenTextOnScreenFailsTheLineWhoseFrameShowedIt) {
  // One script run on the freshly loaded scene; a null setUp leaves the scene as it was loaded.
  struct Case {
    const char* script;
    std::function<void(Engine&)> setUp;
    const char* error;  // "" when the script passes
  };
  const Case cases[] = {
      {"forbid-text Clicked\nwait 0.1\ntap okButton\nwait 0.1", nullptr,
       "tiny.qs:3: \"label\" shows \"Clicked\", a text the script forbids"},
      {"forbid-text \"Level {0}\"\nwait 0.1", [](Engine& e) { Label(e).text = "Level 4"; },
       "tiny.qs:2: \"label\" shows \"Level 4\" (forbidden as \"Level {0}\"), a text the script forbids"},
      // Even when the line itself fails, the forbidden text is what it reports.
      {"forbid-text Clicked\ntap okButton\nexpect text label Ready", nullptr,
       "tiny.qs:2: \"label\" shows \"Clicked\", a text the script forbids"},
      {"forbid-text Ready\nwait 0.1", [](Engine& e) { e.Find("label")->SetActive(false); }, ""},
      {"forbid-text Ready\nwait 0.1", [](Engine& e) { Label(e).SetEnabled(false); }, ""},
      {"forbid-text Ready\nwait 0.1", [](Engine& e) { Label(e).color.a = 0; }, ""},
      {"forbid-text \"Level {0}\"\nwait 0.1", [](Engine& e) { Label(e).text = "Level"; }, ""},
      // A forbidden text is looked for only after frames run.
      {"forbid-text Ready\nexpect text label Ready", nullptr, ""},
  };
  for (const Case& c : cases) {
    // Reloading undoes what the previous case did to the label, whether through a tap or through
    // setUp.
    ASSERT_TRUE(engine().LoadSceneNow("Tiny"));
    if (c.setUp) c.setUp(engine());
    bool ok = Run(c.script);
    // An empty expected error means the script should pass. The next check then also makes sure
    // that no message from an earlier failing case is left in the runner.
    EXPECT_EQ(ok, !*c.error) << c.script;
    EXPECT_EQ(runner().error(), c.error) << c.script;
  }
}

// Shows "Clicked" on the label for `frames` frames from frame `from` on, then "Ready" again.
class FlashingHost : public EngineQaHost {
 public:
  // to_ is the first frame after the flash, so from 5 with 1 frame covers frame 5 alone.
  FlashingHost(Engine& e, int from, int frames) : EngineQaHost(e), engine_(e), from_(from), to_(from + frames) {}
  void Step() override {
    // The engine's frame runs first and the label is set afterwards, so the text is in place when
    // the runner looks at the screen after this step.
    EngineQaHost::Step();
    ++frame_;
    Label(engine_).text = frame_ >= from_ && frame_ < to_ ? "Clicked" : "Ready";
  }

 private:
  Engine& engine_;
  int from_, to_, frame_ = 0;
};

TEST_F(ForbidTextTest, ATextShownForASingleFrameInsideALineIsCaught) {
  FlashingHost host(engine(), 5, 1);
  QaRunner runner(host);
  EXPECT_FALSE(runner.RunText("forbid-text Clicked\nwait 0.05\nwait 0.2\nexpect text label Ready", "flash.qs"));
  EXPECT_EQ(runner.error(), "flash.qs:3: \"label\" shows \"Clicked\", a text the script forbids");
}

TEST_F(ForbidTextTest, EachScriptStartsWithNothingForbidden) {
  ASSERT_FALSE(Run("forbid-text Ready\nwait 0.1"));
  // The label still reads "Ready" here, so this passes because the earlier script's list was
  // dropped.
  EXPECT_TRUE(Run("wait 0.1")) << runner().error();
}

}  // namespace
}  // namespace qx
