// The monkey: random but valid input from the game's seeded random source, so a failure replays
// from --seed. "monkey SECONDS" plays into the active scene (and wherever it leads);
// "monkey scenes SECONDS [PREFIX]" loads every scene file present, one after another, and plays
// SECONDS into each. A line fails on an error logged, a scene change that never completes, or a
// scene left with nothing to press and no way back.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/canvas.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/qa/commands.h"
#include "engine/ui/button.h"

namespace qx {
namespace {

constexpr int kFps = 60;
constexpr int kMaxSceneSwitchFrames = 10 * kFps;  // a scene change longer than this never completes

Vec2 AnyPoint(Random& random) { return {random.Range(0.0f, kCanvasWidth), random.Range(0.0f, kCanvasHeight)}; }

std::vector<Button*> LiveButtons(Engine& engine) {
  std::vector<Button*> buttons;
  engine.ForEachComponent([&](Component& c) {
    auto* b = dynamic_cast<Button*>(&c);
    if (b && b->enabled() && b->object().activeInHierarchy() && b->IsInteractable()) buttons.push_back(b);
  });
  return buttons;
}

class Monkey {
 public:
  explicit Monkey(QaContext& ctx) : ctx_(ctx), random_(ctx.context().random()), errorsAtStart_(Log::ErrorCount()) {
    ctx_.TakeLog("monkey");
  }

  // Plays `frames` frames of random input; false after ctx.Fail.
  bool Play(int frames) {
    int end = frames_ + frames;
    while (frames_ < end) {
      if (!Act(end - frames_)) return false;
      if (!Healthy()) return false;
    }
    return Finish();
  }
  int actions() const { return actions_; }
  int frames() const { return frames_; }

 private:
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ctx_.Step();
      ++frames_;
      if (ctx_.engine().SceneLoadPending()) {
        if (++switchFrames_ > kMaxSceneSwitchFrames) return;
      } else {
        switchFrames_ = 0;
      }
    }
  }
  Input& in() { return ctx_.engine().input; }

  void Down(int id, Vec2 p) {
    in().PointerDown(id, p);
    held_.push_back(id);
  }
  void Up(int id) {
    in().PointerUp(id);
    held_.erase(std::remove(held_.begin(), held_.end(), id), held_.end());
  }
  void MoveTo(int id, Vec2 from, Vec2 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
      in().PointerMove(id, Vec2::Lerp(from, to, float(i) / float(frames)));
      Step();
    }
  }

  bool Act(int framesLeft) {
    ++actions_;
    int kind = random_.Range(0, 100);
    if (kind < 30) {  // a press on a live button, or anywhere
      auto buttons = LiveButtons(ctx_.engine());
      Vec2 p = !buttons.empty() && random_.Value() < 0.7f
                   ? buttons[size_t(random_.Range(0, int(buttons.size())))]->object().WorldRect().Center()
                   : AnyPoint(random_);
      Down(0, p);
      Step(random_.Range(1, 6));
      Up(0);
      Step();
    } else if (kind < 50) {  // a drag
      Vec2 from = AnyPoint(random_), to = AnyPoint(random_);
      Down(0, from);
      Step();
      MoveTo(0, from, to, random_.Range(2, 30));
      Up(0);
      Step();
    } else if (kind < 60) {  // several fingers, pressed and lifted in any order
      int fingers = random_.Range(2, 5);
      std::vector<Vec2> at;
      for (int id = 0; id < fingers; ++id) {
        at.push_back(AnyPoint(random_));
        Down(id, at.back());
        Step(random_.Range(0, 3));
      }
      for (int k = 0; k < 3; ++k)
        for (int id = 0; id < fingers; ++id) {
          Vec2 to = at[size_t(id)] + Vec2{random_.Range(-200.0f, 200.0f), random_.Range(-200.0f, 200.0f)};
          in().PointerMove(id, to);
          at[size_t(id)] = to;
          Step();
        }
      while (!held_.empty()) {
        Up(held_[size_t(random_.Range(0, int(held_.size())))]);
        Step(random_.Range(0, 2));
      }
    } else if (kind < 68) {  // a shake, or the phone tilted
      Vec2 saved = in().acceleration;
      float savedZ = in().accelerationZ;
      in().acceleration = {random_.Range(-4.0f, 4.0f), random_.Range(-4.0f, 4.0f)};
      in().accelerationZ = random_.Range(-1.0f, 1.0f);
      Step(random_.Range(1, 20));
      in().acceleration = saved;
      in().accelerationZ = savedZ;
      Step();
    } else if (kind < 74) {  // orientation
      in().orientation = DeviceOrientation(random_.Range(0, 7));
      Step(random_.Range(1, 10));
    } else if (kind < 78) {  // the back key
      in().backPressed = true;
      Step();
    } else if (kind < 81) {  // to the background and back
      ctx_.host.SetPaused(true);
      Step(random_.Range(1, 30));
      ctx_.host.SetPaused(false);
      Step();
    } else {  // the player thinks
      Step(std::min(framesLeft, random_.Range(1, 40)));
    }
    return true;
  }

  bool Healthy() {
    if (switchFrames_ > kMaxSceneSwitchFrames)
      return ctx_.Fail("monkey: the change to scene \"" + ctx_.engine().PendingSceneName() +
                       "\" never completed (seed replays it)");
    if (Log::ErrorCount() > errorsAtStart_) {
      std::string last;
      for (auto& line : ctx_.TakeLog("monkey"))
        if (line.level == LogLevel::Error) last = line.text;
      return ctx_.Fail("monkey: an error was logged in scene \"" + ctx_.engine().ActiveSceneName() + "\" after " +
                       std::to_string(frames_) + " frames: " + last);
    }
    return true;
  }

  bool Finish() {
    while (!held_.empty()) Up(held_.back());
    in().orientation = DeviceOrientation(1);
    Step(2);
    if (!Healthy()) return false;
    // A way on: something to press, or the back key leaves the scene.
    if (!LiveButtons(ctx_.engine()).empty()) return true;
    std::string scene = ctx_.engine().ActiveSceneName();
    in().backPressed = true;
    Step(30);
    if (ctx_.engine().ActiveSceneName() == scene && LiveButtons(ctx_.engine()).empty())
      return ctx_.Fail("monkey: scene \"" + scene + "\" was left with nothing to press and no way back");
    return Healthy();
  }

  QaContext& ctx_;
  Random& random_;
  int errorsAtStart_;
  int frames_ = 0, actions_ = 0, switchFrames_ = 0;
  std::vector<int> held_;
};

bool Seconds(QaContext& ctx, const QaArgs& a, int& frames) {
  double s = a.Number("SECONDS");
  if (!(s >= 0) || s > 24 * 3600) return ctx.Fail("monkey: SECONDS must be 0 to a day, got " + a.Text("SECONDS"));
  frames = int(std::lround(s * kFps));
  return true;
}

std::vector<std::string> ScenesPresent(const Assets& assets, const std::string& prefix) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(assets.Path("scenes"), ec)) {
    if (entry.path().extension() != ".json") continue;
    std::string name = entry.path().stem().string();
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A level scene opens the way the game opens it, when the game has registered "open-level".
bool Open(QaContext& ctx, const std::string& scene) {
  const QaCommand* open = QaCommands::Find("open-level");
  int index = -1;
  if (open && scene.size() > 5 && scene.rfind("Level", 0) == 0 &&
      scene.find_first_not_of("0123456789", 5) == std::string::npos)
    index = std::stoi(scene.substr(5));
  if (index >= 0) {
    QaArgs args;
    QaArg& arg = args.values["INDEX"];
    arg.present = true;
    arg.integer = index;
    arg.number = index;
    arg.text = std::to_string(index);
    return open->handler(ctx, args);
  }
  if (!ctx.engine().LoadScene(scene)) return ctx.Fail("monkey scenes: cannot load scene \"" + scene + "\"");
  return true;
}

const bool monkeyCommandsRegistered = [] {
  QaCommands::Register("monkey", "SECONDS:num", [](QaContext& ctx, const QaArgs& a) {
    int frames = 0;
    if (!Seconds(ctx, a, frames)) return false;
    Monkey monkey(ctx);
    return monkey.Play(frames);
  });
  QaCommands::Register("monkey scenes", "SECONDS:num [PREFIX]", [](QaContext& ctx, const QaArgs& a) {
    int frames = 0;
    if (!Seconds(ctx, a, frames)) return false;
    const Assets& assets = ctx.engine().context().assets();
    auto scenes = ScenesPresent(assets, a.Text("PREFIX", ""));
    if (scenes.empty()) return ctx.Fail("monkey scenes: no scene files under " + assets.Path("scenes"));
    for (auto& name : scenes) {
      // Printed first, so a hang or a crash names its scene.
      std::printf("monkey: start %s\n", name.c_str());
      std::fflush(stdout);
      auto started = std::chrono::steady_clock::now();
      Monkey monkey(ctx);  // before the load: errors while loading count too
      if (!Open(ctx, name)) return false;
      ctx.Step();
      if (!monkey.Play(frames)) return false;
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      std::printf("monkey: %s: %d frames, %d actions, %.0f ms\n", name.c_str(), monkey.frames(), monkey.actions(), ms);
      std::fflush(stdout);
    }
    return true;
  });
  return true;
}();

}  // namespace
}  // namespace qx
