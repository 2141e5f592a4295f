// A still screen sleeps: what keeps the frames coming, what the loop waits for, and that game
// time, timed actions and input come out as if every frame had run.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/main_thread.h"
#include "engine/core/services.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app.h"
#include "engine/platform/frame.h"
#include "engine/platform/host.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/text_raster.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/app_folder.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;
constexpr double kNever = std::numeric_limits<double>::infinity();

// The clock of the host under test, read by what the scene writes down.
double hostNow = 0;

// Two seconds after its first frame it notes the game time and the host's clock.
class TimedMark : public Component {
 public:
  static inline double firedGame = -1, firedReal = -1;
  void OnStart() override {
    StartSequence(TimedSequence().Wait(2.0f).Do([this] {
      firedGame = engine()->time.time;
      firedReal = hostNow;
    }));
  }
  static void Bind(Binder&) {}
};
QX_COMPONENT(TimedMark);

// Answers a press: notes when it came and starts a one-second tween, whose steps it keeps.
class PressMark : public Component {
 public:
  static inline double pressedGame = -1;
  static inline std::vector<float> values;
  void OnUpdate() override {
    if (!GetInput().mouseDown) return;
    pressedGame = engine()->time.time;
    Tweens(*this).Value(
        0.0f, 1.0f, 1.0f, [](float v) { values.push_back(v); }, Token());
  }
  double NextDue() const override { return kNeverDue; }  // presses only
  static void Bind(Binder&) {}
};
QX_COMPONENT(PressMark);

// Reads something every frame, as a level that polls does.
class Poller : public Component {
 public:
  void OnUpdate() override {}
  static void Bind(Binder&) {}
};
QX_COMPONENT(Poller);

// Owns timed sequences, has no step of its own.
class Quiet : public Component {
 public:
  static void Bind(Binder&) {}
};
QX_COMPONENT(Quiet);

// Not registered: nothing says whether it polls.
class Unregistered : public Component {};

// A window in a test's time: sleeping moves its clock on, and the mouse presses come when the
// test planned them, waking any sleep they fall in.
class ClockHost : public Host {
 public:
  struct Press {
    double at;
    bool down;
    bool sent = false;
  };
  std::vector<Press> presses;
  double endAt = 3;

  std::unique_ptr<SystemServices> MakeServices(const std::string&) override { return nullptr; }
  void PlannedSize(int& w, int& h) const override { w = h = 1; }
  bool Open(std::string&) override { return false; }
  bool QuitRequested() const override { return hostNow >= endAt; }
  bool Draws() const override { return false; }
  int Run(App&) override { return 0; }

  double Seconds() const override { return hostNow; }
  void Delay(double seconds) override { hostNow += seconds; }
  bool WaitForInput(double seconds) override {
    for (const Press& p : presses)
      if (!p.sent && p.at <= hostNow + seconds) {
        hostNow = std::max(hostNow, p.at);
        return true;
      }
    hostNow += seconds;
    return false;
  }
  void PumpInput(App& app) override {
    app.sdlInput().BeginFrame();
    for (Press& p : presses)
      if (!p.sent && p.at <= hostNow) {
        p.sent = true;
        SDL_Event e{};
        e.type = p.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 270;
        e.button.y = 480;
        app.HandleEvent(e);
      }
    app.sdlInput().Update();
  }
};

class StillScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.SceneWith("Timed", "TimedMark");
    folder.SceneWith("Pressed", "PressMark");
    folder.Write("scenes/Empty.json", R"({"objects": [{"name": "plain"}]})");
    hostNow = 0;
    TimedMark::firedGame = TimedMark::firedReal = -1;
    PressMark::pressedGame = -1;
    PressMark::values.clear();
  }
  void TearDown() override { app.reset(); }
  void StartApp(const std::string& scene) {
    app = std::make_unique<App>(folder.Headless(scene));
    std::string error;
    ASSERT_TRUE(app->Init(error)) << error;
    ASSERT_TRUE(app->Start());
    // The sound's worker keeps the frames coming while it works: it is done before the clock runs.
    Audio::In(app->context()).Init();
    app->ResetFrameStats();
  }
  test::AppFolder folder{"still"};
  std::unique_ptr<App> app;
};

TEST_F(StillScreenTest, ATimedActionFiresAtItsTimeAfterASleep) {
  StartApp("Timed");
  ClockHost host;
  RunInRealTime(*app, host, 0);
  ASSERT_GE(TimedMark::firedGame, 0) << "the action never fired";
  EXPECT_NEAR(TimedMark::firedGame, 2.0, kFrame);
  EXPECT_GE(TimedMark::firedReal, 2.0 - 1e-6);
  EXPECT_LE(TimedMark::firedReal, 2.0 + kFrame);
  // Game time kept with the clock over the sleeps.
  EXPECT_NEAR(app->engine().time.time, hostNow, kFrame);
  // 180 frames at 60 fps: a still screen ran a handful of them.
  EXPECT_LT(app->frameStats().frames, 20);
}

TEST_F(StillScreenTest, InputDuringASleepIsHandledAtOnceAndWhatItStartsDoesNotJump) {
  StartApp("Pressed");
  ClockHost host;
  host.presses = {{0.7, true}, {0.75, false}};
  host.endAt = 1.5;
  RunInRealTime(*app, host, 0);
  ASSERT_GE(PressMark::pressedGame, 0) << "the press never reached the scene";
  EXPECT_NEAR(PressMark::pressedGame, 0.7, kFrame);
  EXPECT_LT(app->frameStats().frames, 60) << "the screen did not sleep before the press";
  // The frame that took the press stepped an ordinary frame: the tween it started takes its
  // first step from 0, not the 0.7 s the screen slept.
  ASSERT_FALSE(PressMark::values.empty());
  EXPECT_LE(PressMark::values.front(), 2 * kFrame);
}

TEST_F(StillScreenTest, ALimitedRunCountsTheFramesItSleptThrough) {
  StartApp("Empty");
  ClockHost host;
  host.endAt = 100;
  RunInRealTime(*app, host, 120);
  EXPECT_NEAR(hostNow, 2.0, 2 * kFrame);
}

TEST_F(StillScreenTest, WhatKeepsTheFramesComingAndWhatIsWaitedFor) {
  StartApp("Empty");
  Engine& e = app->engine();
  auto quiet = [&] { return e.CreateObject("thing")->AddComponent<Quiet>(); };
  struct Case {
    const char* what;
    std::function<void()> make;
    double due;       // real seconds left after a second of frames (a sequence's time counts from its
                      // second frame); 0: every frame
    int frames = 60;  // a second: past the first frames of what was made, and a still body's fall asleep
  };
  const Case cases[] = {
      {"nothing", [] {}, kNever},
      {"a tween", [&] { Tweens(e.context()).Value(0.0f, 1.0f, 5.0f, [](float) {}); }, 0},
      {"a paused tween", [&] { Tweens(e.context()).Value(0.0f, 1.0f, 5.0f, [](float) {})->Pause(); }, kNever},
      {"a playing animation",
       [&] {
         auto* a = quiet()->gameObject()->AddComponent<Animator>();
         AnimationKey from, to;
         from.rot = 0;
         to.t = 1;
         to.rot = 90;
         a->states["Turn"] = AnimationState{true, Ease::Linear, {from, to}};
         a->Play("Turn");
       },
       0},
      {"an animation that ended",
       [&] {
         auto* a = quiet()->gameObject()->AddComponent<Animator>();
         AnimationKey key;
         key.rot = 90;
         a->states["Snap"] = AnimationState{false, Ease::Linear, {key}};
         a->Play("Snap");
       },
       kNever},
      {"a component that polls", [&] { quiet()->gameObject()->AddComponent<Poller>(); }, 0},
      {"a component that polls, disabled", [&] { quiet()->gameObject()->AddComponent<Poller>()->SetEnabled(false); },
       kNever},
      {"a component of a type the registry does not know", [&] { quiet()->gameObject()->AddComponent<Unregistered>(); },
       0},
      {"a sequence waiting frames", [&] { quiet()->StartSequence(TimedSequence().WaitFrames(1000)); }, 0},
      {"a sequence waiting for a condition",
       [&] { quiet()->StartSequence(TimedSequence().WaitUntil([] { return false; })); }, 0},
      {"a sequence waiting 2.5 s", [&] { quiet()->StartSequence(TimedSequence().Wait(2.5f).Do([] {})); }, 1.5 + kFrame},
      {"a sequence waiting 2.5 s of game time at half speed",
       [&] {
         e.time.timeScale = 0.5f;
         quiet()->StartSequence(TimedSequence().Wait(2.5f).Do([] {}));
       },
       4.0 + kFrame},
      {"a sequence waiting 2.5 real seconds at half speed",
       [&] {
         e.time.timeScale = 0.5f;
         quiet()->StartSequence(TimedSequence().WaitUnscaled(2.5f).Do([] {}));
       },
       1.5 + kFrame},
      {"a sequence of a disabled owner",
       [&] {
         Quiet* q = quiet();
         q->StartSequence(TimedSequence().WaitFrames(1000));
         q->gameObject()->SetActive(false);
       },
       kNever},
      {"a destroy in 2.5 s", [&] { e.Destroy(quiet()->gameObject(), 2.5f); }, 1.5},
      {"a finger held",
       [&] {
         e.input.PointerDown(0, {100, 100});
       },
       0},
      {"a falling body",
       [&] {
         Object* o = quiet()->gameObject();
         o->rect.sizeDelta = {100, 100};
         o->AddComponent<Collider2D>();
         o->AddComponent<Rigidbody2D>();
       },
       0},
      {"a collider at rest", [&] { quiet()->gameObject()->AddComponent<Collider2D>(); }, kNever},
      {"work posted for this thread", [&] { e.context().mainThread().Post([] {}); }, 0, 0},
      {"a stand-in shake", [&] { app->sdlInput().Shake(); }, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e.ResetScene("Empty");
    Tweens(e.context()).KillAll();
    e.input = Input{};
    e.time.timeScale = 1;
    c.make();
    for (int i = 0; i < c.frames; ++i) app->Step(float(kFrame));
    double due = app->NextDue();
    if (c.due == kNever || c.due == 0)
      EXPECT_EQ(due, c.due);
    else
      EXPECT_NEAR(due, c.due, 1e-3);
    e.context().mainThread().Drain();
  }
  e.time.timeScale = 1;
}

TEST_F(StillScreenTest, ACollidersMoveByCodeIsStepped) {
  StartApp("Empty");
  Engine& e = app->engine();
  Object* o = e.CreateObject("box");
  o->rect.sizeDelta = {100, 100};
  o->AddComponent<Collider2D>();
  for (int i = 0; i < 60; ++i) app->Step(float(kFrame));
  ASSERT_EQ(app->NextDue(), kNever);
  o->SetPosition(o->Position() + Vec2{300, 0});
  EXPECT_EQ(app->NextDue(), 0) << "the move waits for a step";
  for (int i = 0; i < 3; ++i) app->Step(float(kFrame));
  // Moved, its own body is awake a while; then it sleeps again.
  for (int i = 0; i < 60; ++i) app->Step(float(kFrame));
  EXPECT_EQ(app->NextDue(), kNever);
}

}  // namespace
}  // namespace qx
