#pragma once
// The application shell: SDL start-up, the desktop window or the headless offscreen target,
// the frame loop, the preference store and the system services.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/engine.h"

struct SDL_Window;
struct SDL_Renderer;

namespace qx {

class Renderer;
class HeadlessServices;

struct AppOptions {
  bool headless = false;
  std::string scriptPath;        ///< QA script (headless)
  std::string prefsPath;         ///< preference store file; default: <data folder>/prefs.db
  std::string dataFolder;        ///< player's data folder; default: SDL_GetPrefPath
  uint64_t seed = 1;
  std::string startScene = "StartScreen";
  int windowWidth = 540, windowHeight = 960;  ///< desktop window, letterboxed canvas
};

class App {
 public:
  explicit App(AppOptions options);
  ~App();
  /// Initialises SDL, the target, fonts, audio, the store and services; false with a message on failure.
  bool Init(std::string& error);
  /// Loads the start scene (logs and returns false when it cannot).
  bool Start();
  /// Desktop: runs in real time until the window closes.
  int RunDesktop();
  /// Advances exactly one frame of `dt` seconds (headless: 1/60) and clears one-frame input.
  void Step(float dt = 1.0f / 60.0f);
  /// Draws the current frame into the target (headless: the offscreen software renderer).
  void Render();
  bool SaveScreenshot(const std::string& pngPath, std::string& error);

  Engine& engine() { return *engine_; }
  const AppOptions& options() const { return options_; }
  /// Non-null in headless mode: settable clock, recorded URLs and shares.
  HeadlessServices* headlessServices() { return headless_; }
  SDL_Window* window() { return window_; }

  /// Called once after Init, before the start scene loads (the game installs its services here).
  static void SetGameSetup(std::function<void(App&)> setup);

 private:
  AppOptions options_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Renderer> renderer_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  HeadlessServices* headless_ = nullptr;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qx
