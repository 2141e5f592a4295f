// Binding script lines to commands: names, argument kinds and counts, and the messages for bad lines.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/qa/runner.h"

namespace qx {
namespace {

// Takes the text through the two stages before a run, parsing and then binding, under the file
// name t.qs that the messages below start with. If parsing fails, the parser's message stays in
// error and binding is not tried. No engine or host takes part, so these tests cover what can be
// decided from the text alone.
std::optional<std::vector<QaStep>> Compile(const std::string& text, std::string& error) {
  auto script = ParseQaScript(text, "t.qs", error);
  if (!script) return std::nullopt;
  return CompileQaScript(*script, error);
}

TEST(QaCompile, BadLinesNameFileLineAndWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"frobnicate", "t.qs:1: unknown command \"frobnicate\""},
      {"expect colour a", "t.qs:1: unknown expectation \"colour\""},
      {"expect", "t.qs:1: expect needs what to check"},
      {"wait", "t.qs:1: wait: missing SECONDS (usage: wait SECONDS)"},
      {"wait soon", "t.qs:1: wait: expected a number for SECONDS, got \"soon\" (usage: wait SECONDS)"},
      {"wait 1.5s", "t.qs:1: wait: expected a number for SECONDS, got \"1.5s\" (usage: wait SECONDS)"},
      {"wait \"1\"", "t.qs:1: wait: expected a number for SECONDS, got \"1\" (usage: wait SECONDS)"},
      {"wait 1 2", "t.qs:1: wait: unexpected \"2\" (usage: wait SECONDS)"},
      {"tap", "t.qs:1: tap: missing TARGET (usage: tap TARGET)"},
      {"tap okButton now", "t.qs:1: tap: unexpected \"now\" (usage: tap TARGET)"},
      {"tap 540", "t.qs:1: tap: expected an object name or `x y` for TARGET, got \"540\" (usage: tap TARGET)"},
      {"press 1 2 3 4", "t.qs:1: press: unexpected \"4\" (usage: press [POINTER] TARGET)"},
      {"orient 1.5", "t.qs:1: orient: expected an integer for CODE, got \"1.5\" (usage: orient CODE)"},
      {"key home", "t.qs:1: key: expected back, got \"home\" (usage: key back)"},
      {"accel 0 1", "t.qs:1: accel: missing Z (usage: accel X Y Z)"},
      {"pref set coins many",
       "t.qs:1: pref set: expected an integer for VALUE, got \"many\" (usage: pref set KEY VALUE)"},
      {"expect position ball 1 2 x",
       "t.qs:1: expect position: expected a number for TOL, got \"x\" (usage: expect position OBJECT X Y [TOL])"},
      {"expect shown 10 20",
       "t.qs:1: expect shown: expected an object name for OBJECT, got \"10\" (usage: expect shown OBJECT)"},
      {"wait 1\n\n# fine so far\nwait x",
       "t.qs:4: wait: expected a number for SECONDS, got \"x\" (usage: wait SECONDS)"},
  };
  for (auto& [text, message] : cases) {
    // A fresh string for each case, so a message left by an earlier line can't satisfy this one.
    std::string error;
    EXPECT_FALSE(Compile(text, error)) << text;
    EXPECT_EQ(error, message) << text;
  }
}

TEST(QaCompile, TargetsAreNamesOrCoordinates) {
  // What one press line should bind to. The half of the target that isn't used is still compared:
  // point stays {} for a name, and name stays empty for coordinates.
  struct Case {
    const char* line;
    int pointer;  // -1: absent
    bool isPoint;
    Vec2 point;
    const char* name;
  };
  // The count of bare numbers decides how a line is read: two are a point, while with three the
  // first is the pointer. One number before a name is the pointer as well. Quoting turns "7" into
  // an object name, where a bare 540 alone would be refused.
  const Case cases[] = {
      {"press okButton", -1, false, {}, "okButton"},
      {"press 540 960", -1, true, {540, 960}, ""},
      {"press 2 540 960", 2, true, {540, 960}, ""},
      {"press 1 okButton", 1, false, {}, "okButton"},
      {"press \"7\"", -1, false, {}, "7"},
      {"press Panel/ok", -1, false, {}, "Panel/ok"},
      {"press \"My Button\"", -1, false, {}, "My Button"},
  };
  for (auto& c : cases) {
    std::string error;
    auto steps = Compile(c.line, error);
    ASSERT_TRUE(steps) << c.line << ": " << error;
    // Each case is a single line, so its step is the first one. The reference points into steps,
    // which lives until the end of this pass.
    const QaArgs& a = (*steps)[0].args;
    EXPECT_EQ(a.Has("POINTER"), c.pointer >= 0) << c.line;
    if (c.pointer >= 0) {
      EXPECT_EQ(a.Int("POINTER"), c.pointer) << c.line;
    }
    QaTarget t = a.Target("TARGET");
    EXPECT_EQ(t.isPoint, c.isPoint) << c.line;
    EXPECT_EQ(t.point, c.point) << c.line;
    EXPECT_EQ(t.name, c.name) << c.line;
  }
}

TEST(QaCompile, DragTakesTwoTargetsOfEitherKindAndOptionalSeconds) {
  std::string error;
  // Four ways to split the words: two names; two points with no seconds; a name, the point (3, 4)
  // and 0.5 seconds; a point, a name and 2 seconds. In `drag 1 2 3 4` the numbers are used up by
  // the two points, so nothing is left for SECONDS.
  auto steps = Compile("drag a b\ndrag 1 2 3 4\ndrag a 3 4 0.5\ndrag 1 2 b 2", error);
  ASSERT_TRUE(steps) << error;
  auto& s = *steps;
  EXPECT_EQ(s[0].args.Target("TO").name, "b");
  EXPECT_FALSE(s[0].args.Has("SECONDS"));
  EXPECT_EQ(s[1].args.Target("FROM").point, Vec2(1, 2));
  EXPECT_EQ(s[1].args.Target("TO").point, Vec2(3, 4));
  EXPECT_EQ(s[2].args.Target("TO").point, Vec2(3, 4));
  EXPECT_EQ(s[2].args.Number("SECONDS"), 0.5);
  EXPECT_EQ(s[3].args.Target("TO").name, "b");
  EXPECT_EQ(s[3].args.Number("SECONDS"), 2);
}

TEST(QaCompile, TwoWordCommandsWinOverOneWordOnes) {
  std::string error;
  // Both words belong to the command name, so 3600 is the first argument of "clock add" and not a
  // stray word after it. The backslashes are undone twice: the compiler hands the script \"you\",
  // and the tokenizer turns that into plain quotes inside the text.
  auto steps =
      Compile("clock add 3600\npref set-string name \"Ada Lovelace\"\nexpect text title \"Hi \\\"you\\\"\"", error);
  ASSERT_TRUE(steps) << error;
  EXPECT_EQ((*steps)[0].command->name, "clock add");
  EXPECT_EQ((*steps)[1].command->name, "pref set-string");
  EXPECT_EQ((*steps)[1].args.Text("TEXT"), "Ada Lovelace");
  EXPECT_EQ((*steps)[2].args.Text("TEXT"), "Hi \"you\"");
}

TEST(QaCompile, EngineQaScriptsAreWellFormed) {
  namespace fs = std::filesystem;
  // QX_TEST_DATA comes from the build; the scripts lie in a folder next to the test data. They are
  // parsed and bound but not run, so a mistyped command shows up here without a scene.
  fs::path dir = fs::path(QX_TEST_DATA) / ".." / "qa" / "engine";
  // Counts the scripts looked at, because a folder without any .qs file would otherwise let the
  // loop pass with nothing tested.
  int checked = 0;
  for (auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".qs") continue;
    auto text = ReadTextFile(entry.path().string());
    ASSERT_TRUE(text) << entry.path();
    std::string error;
    auto script = ParseQaScript(*text, entry.path().string(), error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(CompileQaScript(*script, error)) << error;
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no scripts in " << dir;
}

TEST(QaSignature, RejectsMalformedSignatures) {
  // The word after the colon must be a known kind, and nothing may follow an argument marked with
  // `...`. Usage puts the command name in front of the signature and keeps alternatives such as
  // on|off as written.
  EXPECT_THROW(QaSignature::Parse("A:colour"), std::invalid_argument);
  EXPECT_THROW(QaSignature::Parse("REST... B"), std::invalid_argument);
  EXPECT_EQ(QaSignature::Parse("mediation|mobile on|off").Usage("ads"), "ads mediation|mobile on|off");
}

TEST(QaRegistry, RefusesATakenNameAndReplacesOnlyExistingOnes) {
  // A handler that does nothing, since these checks look at whether the registry accepts a name
  // and never run the command.
  auto ok = [](QaContext&, const QaArgs&) { return true; };
  EXPECT_FALSE(QaCommands::Register("wait", "SECONDS:num", ok));
  EXPECT_FALSE(QaCommands::Replace("no-such-command", "", ok));
  // Register answers a malformed signature with false, whereas QaSignature::Parse throws. The
  // lookup after it makes sure that the refused command left no entry behind.
  EXPECT_FALSE(QaCommands::Register("bad-signature", "X:colour", ok));
  EXPECT_EQ(QaCommands::Find("bad-signature"), nullptr);
}

}  // namespace
}  // namespace qx
