// RunQaScript on the real headless app: exit codes, the summary, errors on stderr, the clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/services.h"
#include "engine/platform/app.h"
#include "engine/qa/runner.h"
#include "engine/scene/loader.h"
#include "qa_fixture.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// One App serves the whole suite, so what a script does to it, such as moving the clock, can
// outlast its test. A new test should set up what it relies on rather than count on a fresh app.
class QaAppRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test runs going on at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("qa_app_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "assets" / "scenes");
    fs::create_symlink(fs::path(QX_DEFAULT_ASSET_DIR) / "fonts", root_ / "assets" / "fonts");
    // The unnamed stream closes at the end of the statement, so the scene is on disk before the
    // app starts.
    std::ofstream(root_ / "assets" / "scenes" / "Tiny.json") << kTinyScene;
    std::ofstream(root_ / "assets" / "sprites.json") << R"({"star": {"shape": "circle", "size": [64, 64]},
                                                             "moon": {"shape": "circle", "size": [64, 64]}})";
    AppOptions options;
    options.headless = true;
    options.assetRoot = (root_ / "assets").string();
    options.dataFolder = (root_ / "data").string();
    fs::create_directories(options.dataFolder);
    options.startScene = "Tiny";
    app_ = new App(options);
    std::string error;
    ASSERT_TRUE(app_->Init(error)) << error;
    ASSERT_TRUE(app_->Start());
  }
  static void TearDownTestSuite() {
    // The app goes before the folder it was started on. remove_all deletes the fonts link itself,
    // not the fonts it points to.
    delete app_;
    app_ = nullptr;
    fs::remove_all(root_);
  }
  // Returns the full path, which the runner repeats in its messages, so tests can build the
  // expected text from it.
  std::string Script(const std::string& name, const std::string& text) {
    auto path = (root_ / name).string();
    std::ofstream(path) << text;
    return path;
  }

  static inline fs::path root_;
  static inline App* app_ = nullptr;
};

TEST_F(QaAppRunTest, APassingScriptPrintsItsSummaryAndReturnsZero) {
  // Three lines of text but a summary of 2: the comment line is not counted.
  auto path = Script("pass.qs", "# taps the button\ntap okButton\nexpect text label \"Clicked\"\n");
  testing::internal::CaptureStdout();
  int rc = RunQaScript(*app_, path);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(out, path + ": 2 lines ok\n");
}

TEST_F(QaAppRunTest, AFailingScriptNamesFileAndLineOnStderrAndReturnsNonZero) {
  auto path = Script("fail.qs", "wait 0.1\nexpect text okButton \"x\"\n");
  testing::internal::CaptureStderr();
  int rc = RunQaScript(*app_, path);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(rc, 0);
  EXPECT_NE(err.find(path + ":2: \"okButton\" shows no text\n"), std::string::npos) << err;
  testing::internal::CaptureStderr();
  EXPECT_NE(RunQaScript(*app_, (root_ / "missing.qs").string()), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("missing.qs: cannot read the script"), std::string::npos);
}

TEST_F(QaAppRunTest, ClockCommandsMoveTheClockTheGameReads) {
  auto path = Script("clock.qs", "clock set 2024-03-01T09:30:00Z\nclock add 3600\n");
  ASSERT_EQ(RunQaScript(*app_, path), 0);
  auto now =
      std::chrono::duration_cast<std::chrono::seconds>(app_->context().services().Now().time_since_epoch()).count();
  // 1709285400 is 2024-03-01T09:30:00Z in Unix seconds, and the added hour makes it 10:30. The
  // tolerance covers the fraction of a second the cast drops.
  EXPECT_NEAR(double(now), 1709285400.0 + 3600, 1.0);
}

TEST_F(QaAppRunTest, ScreenshotsLandWhereTheScriptSays) {
  // Nothing here creates the shots folder, so the screenshot command has to.
  auto shot = root_ / "shots" / "tiny.png";
  auto path = Script("shot.qs", "screenshot " + shot.string() + "\n");
  ASSERT_EQ(RunQaScript(*app_, path), 0);
  EXPECT_GT(fs::file_size(shot), 100u);
}

}  // namespace
}  // namespace qx
