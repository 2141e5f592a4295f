#pragma once
// What the QA runner drives: the engine, one frame at a time, plus the app's screenshot and
// clock. The app provides the real one; tests drive a bare Engine.
#include <chrono>
#include <string>

#include "engine/core/services.h"
#include "engine/scene/engine.h"

namespace qx {

class App;

class QaHost {
 public:
  virtual ~QaHost() = default;
  virtual Engine& engine() = 0;
  /// Runs exactly one frame of 1/60 s, then clears the one-frame input.
  virtual void Step() = 0;
  /// Renders the current frame and writes it as PNG.
  virtual bool SaveScreenshot(const std::string& path, std::string& error) {
    (void)path;
    error = "screenshots need the app";
    return false;
  }
  /// Sets or advances the clock that the game reads as "now".
  virtual bool SetClock(Clock::time_point now, std::string& error) {
    (void)now;
    error = "this runner has no settable clock";
    return false;
  }
  virtual bool AddClock(double seconds, std::string& error) {
    (void)seconds;
    error = "this runner has no settable clock";
    return false;
  }
  /// Makes the run a desktop with a mouse and keys (true) or a phone with real fingers.
  virtual bool SetDesktop(bool desktop, std::string& error) {
    (void)desktop;
    error = "only a headless run can change what device it is";
    return false;
  }
  /// The app goes to the background (true) or comes back.
  virtual void SetPaused(bool paused) { engine().context().services().OnPause.Invoke(paused); }
  /// The app when the runner drives one (game commands reach their services through it).
  virtual App* app() { return nullptr; }
};

/// Drives a bare Engine (tests): one Frame(1/60) and the input reset per step.
class EngineQaHost : public QaHost {
 public:
  explicit EngineQaHost(Engine& e) : engine_(e) {}
  Engine& engine() override { return engine_; }
  void Step() override {
    engine_.Frame(1.0f / 60.0f);
    engine_.input.BeginFrame();
  }

 private:
  Engine& engine_;
};

}  // namespace qx
