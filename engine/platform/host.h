#pragma once
// What a platform gives the game: an output to draw on, its input, a present, a wait for the next
// frame and a way to end. One host per platform (the desktop window, the browser page, the
// headless runner), each in its own file; all of them run the same Frame (frame.h).
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace qx {

class App;
struct AppOptions;
class SystemServices;
class ToastShelf;

/// What the frames are drawn on.
struct HostOutput {
  SDL_Window* window = nullptr;      ///< none headless
  SDL_Renderer* renderer = nullptr;  ///< valid once opened
  bool batched = false;              ///< an accelerated renderer: the renderer batches its draws
};

class Host {
 public:
  virtual ~Host() = default;

  // Start-up, in this order.
  /// Before SDL starts: the environment and the stop signals.
  virtual void Prepare() {}
  /// Whether start-up work may run on workers while the output opens.
  virtual bool StartsOnWorkers() const { return true; }
  /// Once SDL runs: the sound (now, later or when first used) and the sensors.
  virtual void StartDevices(App& app) { (void)app; }
  /// The platform's services (made on a start-up worker, before the output is open).
  virtual std::unique_ptr<SystemServices> MakeServices(const std::string& dataFolder) = 0;
  /// The output's size in pixels, known before it opens (the first picture is drawn for it).
  virtual void PlannedSize(int& w, int& h) const = 0;
  /// Opens the output: a window, the page's canvas or an offscreen surface.
  virtual bool Open(std::string& error) = 0;
  const HostOutput& output() const { return output_; }
  /// Once the app is ready to run: the renderer's settings, the window's input, the sensors.
  virtual void Ready(App& app) { (void)app; }

  // Frames.
  /// Hands the platform's pending input to the game.
  virtual void PumpInput(App& app) { (void)app; }
  /// The player or the system asked the game to end.
  virtual bool QuitRequested() const = 0;
  /// False while no frames run (a minimised window).
  virtual bool Awake() const { return true; }
  /// Just before the game's time moves on by `dt` (the headless clock moves with it).
  virtual void BeforeStep(App& app, float dt) {
    (void)app;
    (void)dt;
  }
  /// Whether a frame records a picture at all (a script run draws only for its screenshots).
  virtual bool Draws() const { return true; }
  /// Shows the picture the frame just drew.
  virtual void Present(App& app) { (void)app; }
  /// Runs frames until the game ends; the process's exit status.
  virtual int Run(App& app) = 0;

  // A host in real time (RunInRealTime, frame.h).
  /// Seconds on a steady clock.
  virtual double Seconds() const { return 0; }
  /// Sleeps `seconds` whatever comes.
  virtual void Delay(double seconds) { (void)seconds; }
  /// Sleeps up to `seconds`; true as soon as input (or work posted for this thread) is waiting.
  virtual bool WaitForInput(double seconds) {
    (void)seconds;
    return true;
  }
  /// Before each frame that runs; `last` when the run's frame count ends with it.
  virtual void FrameBegins(App& app, bool last) {
    (void)app;
    (void)last;
  }

  // What a frame shows around the scene.
  /// A window a player looks at: screens cross-fade, the controls chip and held fingers show.
  virtual bool Windowed() const { return false; }
  /// The toasts to draw over the game (none headless).
  virtual const ToastShelf* toasts() const { return nullptr; }

 protected:
  HostOutput output_;
};

/// The host of this build's window: the desktop's, or the browser page's in a web build.
std::unique_ptr<Host> MakeWindowHost(const AppOptions& options);
/// The headless runner's host: an offscreen canvas of the game's size.
std::unique_ptr<Host> MakeHeadlessHost(const AppOptions& options);

}  // namespace qx
