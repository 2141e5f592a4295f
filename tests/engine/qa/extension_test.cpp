// Game code adds commands and expectations through the registry; their failures read like the engine's.
#include <gtest/gtest.h>

#include "qa_fixture.h"

namespace qx {
namespace {

// Global because the registered lambdas outlive any one test. It keeps its value between tests and
// between scripts, so a test that counts coins sets it to 0 first.
int g_coins = 0;

// The initialiser runs before main and so before any test; the bool exists only to give it a place
// to run. The commands stay in the registry for the whole process, which is why their names start
// with "test-".
const bool registered = [] {
  QaCommands::Register("test-give", "N:int", [](QaContext&, const QaArgs& a) {
    g_coins += a.Int("N");
    return true;
  });
  QaExpectations::Register("test-coins", "N:int", [](QaContext& ctx, const QaArgs& a) {
    if (g_coins == a.Int("N")) return true;
    // Mismatch builds the "expected ..., got ..." text and its result is returned as the failure.
    return ctx.Mismatch(std::to_string(a.Int("N")) + " coins", std::to_string(g_coins));
  });
  QaCommands::Register("test-mode", "mediation|mobile on|off", [](QaContext& ctx, const QaArgs& a) {
    // A choice argument is read back under its full list of choices, since that list is its name.
    return a.Text("on|off") == "on" || ctx.Fail(a.Text("mediation|mobile") + " is off");
  });
  QaCommands::Register("test-throw", "", [](QaContext&, const QaArgs&) -> bool { throw std::runtime_error("boom"); });
  return true;
}();

using QaExtensionTest = QaFixture;

TEST_F(QaExtensionTest, RegisteredCommandsRunAndFailInTheSameForm) {
  g_coins = 0;
  ASSERT_TRUE(Run("test-give 25\nexpect test-coins 25\ntest-mode mobile on")) << runner().error();
  EXPECT_FALSE(Run("test-give 5\n\nexpect test-coins 25"));
  EXPECT_EQ(runner().error(), "tiny.qs:3: expected 25 coins, got 30");
  EXPECT_FALSE(Run("test-mode mediation off"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: mediation is off");
  EXPECT_FALSE(Run("test-mode ads on"));
  EXPECT_EQ(runner().error(),
            "tiny.qs:1: test-mode: expected mediation|mobile, got \"ads\" (usage: test-mode mediation|mobile on|off)");
}

TEST_F(QaExtensionTest, AnExceptionInACommandIsAFailureNotACrash) {
  EXPECT_FALSE(Run("test-throw"));
  EXPECT_EQ(runner().error(), "tiny.qs:1: test-throw stopped with an exception: boom");
}

}  // namespace
}  // namespace qx
