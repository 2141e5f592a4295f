#pragma once
// The application shell: SDL start-up, the preference store, the services and the engine, run by
// the platform's host (host.h: the desktop window, the browser page or the headless runner).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/engine.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace qx {

class App;
class Host;
class Renderer;
class HeadlessServices;
class SdlInput;
class SystemServices;
class PrefStore;

struct AppOptions {
  bool headless = false;
  std::string scriptPath;  ///< QA script (headless)
  std::string prefsPath;   ///< preference store file; default: <data folder>/prefs.db (headless: in memory)
  std::string dataFolder;  ///< player's data folder; default: SDL_GetPrefPath (headless: a fresh temp folder)
  uint64_t seed = 1;
  std::string assetRoot;  ///< the game's asset folder; default: $QX_ASSETS, else the build's
  std::string startScene = "StartScreen";
  int windowWidth = 540, windowHeight = 960;  ///< desktop window, letterboxed canvas
  int frames = 0;                             ///< quit after this many frames (a window: 0 runs until it closes)
  std::string screenshotPath;                 ///< desktop: save the window's last frame here when `frames` ran out
  /// Called once after Init, before the start scene loads (the game installs its services here).
  std::function<void(App&)> setup;
};

class App {
 public:
  explicit App(AppOptions options);
  ~App();
  /// Initialises SDL, the target, fonts, audio, the store and services; false with a message on failure.
  bool Init(std::string& error);
  /// Loads the start scene (logs and returns false when it cannot).
  bool Start();
  /// Runs the host's frames until the game ends (a window: in real time until it closes; headless:
  /// `frames` frames, failing when an error was logged); the exit status.
  int Run();
  /// Advances exactly one frame of `dt` seconds (headless: 1/60) and clears one-frame input.
  /// Headless: the clock moves on by `dt`, and a SendToBackground of the last frame pauses first.
  void Step(float dt = 1.0f / 60.0f);
  /// Draws the current frame into the target (headless: the offscreen software renderer).
  void Render();
  /// Real seconds until a frame can change what the player sees when no input comes: 0 while
  /// anything is live (the scene's things, a cross-fade, a stand-in gesture, the sound still
  /// getting ready), else the next timed action's or toast's end, or infinity.
  double NextDue();
  /// Platform events handled so far (input, window, wake-ups).
  uint64_t EventsHandled() const { return eventsHandled_; }
  /// Records the current frame and draws it only if it differs from what the target shows;
  /// true when it drew (the caller presents).
  bool RenderIfChanged();
  /// Saves what the last Render drew, before it is presented (headless: the 1080 × 1920 canvas;
  /// desktop: the window with its bars).
  bool SaveScreenshot(const std::string& pngPath, std::string& error);

  /// Going to the background (true) or coming back: raises SystemServices::OnPause on a change.
  void SetPaused(bool paused);
  bool paused() const;
  /// The window is minimised or hidden: no frames run.
  bool minimised() const;
  /// After a failed Init: another running game holds the saved game, which was left untouched.
  bool alreadyRunning() const;
  /// Handles one desktop event (window, quit, input); false when the app should quit.
  bool HandleEvent(const SDL_Event& event);
  /// The desktop event mapper (mouse, touches, stand-in keys); valid after Init.
  SdlInput& sdlInput();
  SystemServices& services();
  PrefStore& prefs();
  /// The player's data folder in use (after Init).
  const std::string& dataFolder() const;
  SDL_Renderer* sdlRenderer();
  /// The scene renderer (after Init).
  Renderer& renderer() { return *renderer_; }

  /// The engine and its context are made with the app; the scene is there after a successful Init.
  Engine& engine() { return *engine_; }
  /// The running game's context (the engine's): services, store, sound, random source.
  Context& context() { return engine_->context(); }
  const AppOptions& options() const { return options_; }
  /// Non-null in headless mode: settable clock, recorded URLs and shares.
  HeadlessServices* headlessServices() { return headless_; }
  SDL_Window* window();
  /// The platform's host (made with the app).
  Host& host() { return *host_; }

  /// Wall-clock cost of the frames stepped since the last reset: what a player would feel.
  struct FrameStats {
    int frames = 0;
    double longestMs = 0, totalMs = 0;
  };
  const FrameStats& frameStats() const { return frameStats_; }
  void ResetFrameStats() { frameStats_ = {}; }

  /// The SIGTERM or SIGINT that asked the run to end (0: none): the headless runners ask this
  /// between frames, a window's loop quits on it, and a start still under way ends at once.
  static int StopSignal();

 private:
  void RecordFrame();
  // The store, the services and the engine.
  bool PrepareWorld(std::string& error);
  // Without a setup hook: the start scene, loaded and started, and its first picture prepared.
  void PrepareStart();
  // The data folder and the store's path, and the lock that makes this run its only writer.
  bool ClaimStore(std::string& error);
  bool OpenStore(std::string& error);

  AppOptions options_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Host> host_;
  HeadlessServices* headless_ = nullptr;
  FrameStats frameStats_;
  uint64_t eventsHandled_ = 0;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qx
