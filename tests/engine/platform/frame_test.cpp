// The frame every host runs: what runs when the host is asked to quit, sleeps or draws nothing,
// and that only a changed picture is presented.
#include "engine/platform/frame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/services.h"
#include "engine/platform/app.h"
#include "engine/platform/host.h"
#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"
#include "tests/support/app_folder.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// Counts the game's updates: a frame that ran game time ran one.
class FrameCounter : public Component {
 public:
  static inline int updates = 0;
  void OnUpdate() override { ++updates; }
  static void Bind(Binder&) {}
};
QX_COMPONENT(FrameCounter);

// A platform whose answers a test sets, writing down what the frame asked of it.
class ScriptedHost : public Host {
 public:
  bool quit = false, awake = true, draws = true;
  std::vector<std::string> calls;

  std::unique_ptr<SystemServices> MakeServices(const std::string&) override { return nullptr; }
  void PlannedSize(int& w, int& h) const override { w = h = 1; }
  bool Open(std::string&) override { return false; }
  void PumpInput(App&) override { calls.push_back("pump"); }
  bool QuitRequested() const override { return quit; }
  bool Awake() const override { return awake; }
  bool Draws() const override { return draws; }
  void Present(App&) override { calls.push_back("present"); }
  int Run(App&) override { return 0; }
};

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.SceneWith("Counted", "FrameCounter");
    app = std::make_unique<App>(folder.Headless("Counted"));
    std::string error;
    ASSERT_TRUE(app->Init(error)) << error;
    ASSERT_TRUE(app->Start());
    FrameCounter::updates = 0;
  }
  void TearDown() override { app.reset(); }
  test::AppFolder folder{"frame"};
  std::unique_ptr<App> app;
};

TEST_F(FrameTest, WhatAFrameRunsFollowsTheHost) {
  struct Case {
    const char* what;
    bool quit, awake, draws;
    FrameEnd end;
    int updates;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"asked to quit: no game time, no picture", true, true, true, FrameEnd::Quit, 0, {"pump"}},
      {"a quit wins over sleep", true, false, true, FrameEnd::Quit, 0, {"pump"}},
      {"asleep: the input is taken, no game time", false, false, true, FrameEnd::Asleep, 0, {"pump"}},
      {"a host that draws nothing: game time, no present", false, true, false, FrameEnd::Still, 1, {"pump"}},
      {"a first picture is presented", false, true, true, FrameEnd::Drawn, 1, {"pump", "present"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app->renderer().Invalidate();
    FrameCounter::updates = 0;
    ScriptedHost host;
    host.quit = c.quit;
    host.awake = c.awake;
    host.draws = c.draws;
    EXPECT_EQ(Frame(*app, host, 1.0f / 60.0f), c.end);
    EXPECT_EQ(FrameCounter::updates, c.updates);
    EXPECT_EQ(host.calls, c.calls);
  }
}

TEST_F(FrameTest, AStillPictureIsNotPresentedAgain) {
  ScriptedHost host;
  ASSERT_EQ(Frame(*app, host, 1.0f / 60.0f), FrameEnd::Drawn);
  host.calls.clear();
  EXPECT_EQ(Frame(*app, host, 1.0f / 60.0f), FrameEnd::Still);
  EXPECT_EQ(FrameCounter::updates, 2);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"pump"}));
  // The output lost its picture (a window shown again): the same scene is drawn and presented.
  app->renderer().Invalidate();
  EXPECT_EQ(Frame(*app, host, 1.0f / 60.0f), FrameEnd::Drawn);
}

}  // namespace
}  // namespace qx
