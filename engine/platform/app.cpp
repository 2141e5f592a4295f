#include "engine/platform/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/platform/desktop_services.h"
#include "engine/platform/gpu_device.h"
#include "engine/platform/headless_services.h"
#include "engine/platform/help_overlay.h"
#include "engine/core/canvas.h"
#include "engine/platform/instance_lock.h"
#include "engine/platform/prefs.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/startup_stamp.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web_loop.h"
#include "engine/platform/web_services.h"
#endif
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_raster.h"

namespace qx {
namespace fs = std::filesystem;

namespace {
constexpr float kCrossFadeSeconds = 0.2f;

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int sig) { stopSignal = sig; }

// Runs `work` on a worker while the caller goes on. On the web it runs at once: the page's files
// and sound belong to its main thread.
template <class Work>
auto Alongside(Work work) -> std::future<decltype(work())> {
#ifdef __EMSCRIPTEN__
  // A worker's file reads would wait on the page's thread, one by one.
  std::promise<decltype(work())> done;
  done.set_value(work());
  return done.get_future();
#else
  return std::async(std::launch::async, std::move(work));
#endif
}

// Start-up work that may hang in a system call nothing can interrupt (a file that never answers):
// a stop signal meanwhile ends the process at once, as a kill would, which the store survives.
template <class T>
T AwaitOrStop(std::future<T>& work) {
  while (work.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    if (int sig = stopSignal) {
      std::fprintf(stderr, "quandrix: stopped by signal %d while starting\n", sig);
      std::_Exit(128 + sig);
    }
  }
  return work.get();
}

std::function<void(App&)>& GameSetup() {
  static std::function<void(App&)> setup;
  return setup;
}
}  // namespace

struct App::Impl {
  std::unique_ptr<SdlInput> input;
  std::unique_ptr<PrefStore> prefs;
  std::unique_ptr<InstanceLock> lock;  // held for the run while a store file is in use
  std::string storePath;               // empty: an in-memory store
  bool alreadyRunning = false;
  std::unique_ptr<SystemServices> services;
  DesktopServices* desktop = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  HelpOverlay help;
  std::string dataFolder;
  std::string tempFolder;  // made for a headless run without --data, removed at the end
  bool sdlStarted = false, imageStarted = false, ready = false;
  bool startPending = false, startLoaded = false;  // the start scene was loaded while the window opened
  bool paused = false, minimised = false, vsync = false, batched = false;
  uint64_t shownGeneration = 0;  // the scene the last recorded frame showed
  float lastDt = 0;              // real seconds of the last step
};

void App::SetGameSetup(std::function<void(App&)> setup) { GameSetup() = std::move(setup); }

App::App(AppOptions options) : options_(std::move(options)), impl_(std::make_unique<Impl>()) {}

App::~App() {
  // The scene goes first: components may still write preferences or use services as they go.
  engine_.reset();
  renderer_.reset();
  impl_->input.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  if (window_) SDL_DestroyWindow(window_);
  if (impl_->services && &SystemServices::Get() == impl_->services.get()) SystemServices::Set(nullptr);
  // Also when a wrapper of the store is installed (a QA journal): it must not outlive it.
  if (impl_->prefs) PrefStore::Set(nullptr);
  impl_->services.reset();
  impl_->prefs.reset();
  impl_->lock.reset();  // only once the store is closed
  if (impl_->imageStarted) IMG_Quit();
  TextRaster::Shutdown();
  // The sound worker may still be opening the device: it finishes, and the device closes, before
  // SDL goes (else SDL's audio thread can run on a half-opened device, and the sound would think
  // itself open on a closed one when the next app starts).
  if (impl_->sdlStarted) Audio::Get().Shutdown();
  if (impl_->sdlStarted) SDL_Quit();
  if (!impl_->tempFolder.empty()) {
    std::error_code ec;
    fs::remove_all(impl_->tempFolder, ec);
  }
}

bool App::Init(std::string& error) {
  if (impl_->sdlStarted) {
    error = "the app was already initialised";
    return false;
  }
  if (options_.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
#ifndef __EMSCRIPTEN__
  // Ours before SDL's (it installs its own only where none is set): a window turns them into a
  // quit in its loop, and until then, as in a headless run, the start-up waits watch for them.
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
#endif
  // Before anything opens: a second start on the same saved game must leave it untouched.
  if (!ClaimStore(error)) return false;
  // The sprite manifest is plain files and JSON, needed by the start screen's first pictures:
  // read it while SDL connects to the display and opens the window.
  struct Sprites {
    SpriteManifest manifest;
    std::string error;
  };
  auto sprites = Alongside([] {
    Sprites out;
    out.manifest.LoadAll(Assets::Path("sprites.json"), Assets::Path("sprites"), out.error);
    return out;
  });
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    error = std::string("SDL could not start: ") + SDL_GetError();
    return false;
  }
  impl_->sdlStarted = true;
  StartupStamp("sdl-started");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    Log::Warn(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
  // A headless run gets the sound device and the clips ready on a worker at once. A window opens
  // its sound once the first frame is up (sounds of the start screen wait silent till then): the
  // mixer's libraries and the device would otherwise compete with the window for the first frame.
  // A page's sound belongs to its main thread (workers have no audio context): it opens when first
  // used.
#ifndef __EMSCRIPTEN__
  if (options_.headless)
    Audio::Get().StartInBackground();
  else
    Audio::Get().OpenLater();
#endif
  bool sensors = !options_.headless && SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  if (!TextRaster::Init(error)) return false;
  if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
    error = std::string("SDL_image has no PNG support: ") + IMG_GetError();
    return false;
  }
  impl_->imageStarted = true;
  // Opening the window and its GL context is the slow part of starting: the saved game, the
  // services and the start scene get ready on a worker meanwhile.
  std::string worldError;
  auto world = Alongside([this, &worldError, &sprites] {
    if (!PrepareWorld(worldError)) return false;
    Sprites read = AwaitOrStop(sprites);
    renderer_ = std::make_unique<Renderer>(nullptr, std::move(read.manifest), read.error);
    // The engine goes before the renderer (see ~App), so this never outlives it.
    engine_->SetSpriteSizes([r = renderer_.get()](const std::string& s) { return r->NativeSize(s); });
    if (options_.headless)
      renderer_->SetPlannedOutputSize(int(kCanvasWidth), int(kCanvasHeight));
    else
      renderer_->SetPlannedOutputSize(options_.windowWidth, options_.windowHeight);
    PrepareStart();
    return true;
  });
  const bool target = CreateTarget(error);
  StartupStamp("window-open");
  const bool prepared = AwaitOrStop(world);
  StartupStamp("world-joined");
  if (!target) return false;
  if (!prepared) {
    error = worldError;
    return false;
  }
  if (impl_->desktop) impl_->desktop->SetWindow(window_);
  renderer_->AttachOutput(sdlRenderer_);
  renderer_->SetBatched(impl_->batched);
  renderer_->SetWholePixels(window_ && !impl_->batched);
#ifdef __EMSCRIPTEN__
  // A phone's GPU filters pictures for nothing: the atlas would only add work to every frame
  // (in headless Chromium the falling apples took 1.09 ms of work a frame with it, 0.96-0.98 without).
  renderer_->SetResampling(false);
#endif
  impl_->input = std::make_unique<SdlInput>(engine_->input);
  if (window_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    impl_->input->SetWindowSize(w, h);
    if (sensors && impl_->input->OpenAccelerometer()) Log::Info("using the device's accelerometer");
    if (impl_->desktop && impl_->desktop->DesktopWindow()) {
      std::printf("Desktop controls (F1 shows them in the game):\n%s", DesktopControlsText().c_str());
      std::fflush(stdout);
    }
  }
  impl_->ready = true;
  if (GameSetup()) GameSetup()(*this);
  return true;
}

bool App::PrepareWorld(std::string& error) {
  if (!OpenStore(error)) return false;
  StartupStamp("store-open");
  if (options_.headless) {
    auto services = std::make_unique<HeadlessServices>(impl_->dataFolder);
    headless_ = services.get();
    impl_->services = std::move(services);
  } else {
    // The window is attached once it is open.
#ifdef __EMSCRIPTEN__
    auto services = std::make_unique<WebServices>(nullptr, impl_->dataFolder);
#else
    auto services = std::make_unique<DesktopServices>(nullptr, impl_->dataFolder);
#endif
    impl_->desktop = services.get();
    impl_->services = std::move(services);
  }
  SystemServices::Set(impl_->services.get());
  Random::Seed(options_.seed);
  engine_ = std::make_unique<Engine>();
  return true;
}

void App::PrepareStart() {
  // A game setup hook may change what the start scene sees: then the scene waits for Start().
  if (GameSetup()) return;
  impl_->startPending = true;
  impl_->startLoaded = engine_->LoadAndStartSceneNow(options_.startScene);
  StartupStamp("start-scene-loaded");
  if (!impl_->startLoaded) return;
  // Its first picture, drawn into memory: the first frame then only uploads it.
  renderer_->BeginFrame();
  renderer_->AddScene(*engine_);
  if (impl_->desktop && impl_->desktop->DesktopWindow()) DrawControlsChip(*renderer_);
  renderer_->DiscardFrame();
  StartupStamp("start-picture-prepared");
}

bool App::CreateTarget(std::string& error) {
  if (options_.headless) {
    impl_->surface =
        SDL_CreateRGBSurfaceWithFormat(0, int(kCanvasWidth), int(kCanvasHeight), 32, SDL_PIXELFORMAT_RGBA32);
    if (impl_->surface) sdlRenderer_ = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!sdlRenderer_) {
      error = std::string("cannot create the offscreen canvas: ") + SDL_GetError();
      return false;
    }
    return true;
  }
  int w = std::max(1, options_.windowWidth), h = std::max(1, options_.windowHeight);
  // Nothing is drawn in depth: without a depth buffer a software GL driver draws rectangles as
  // rectangles (not two triangles each) and clears less every frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow("Quandrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // Without a GPU, GL would be drawn on the CPU too, by a driver that takes most of start-up to
  // load and far more work per frame than SDL's software renderer drawing into the window's own
  // pixels (the same renderer headless screenshots use). A renderer named in SDL_RENDER_DRIVER wins.
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if ((!named || !*named) && !HasGpuDevice()) {
    // Else SDL would back the window's pixels with a GL texture, loading the driver after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (sdlRenderer_) Log::Info("no GPU: drawing with SDL's software renderer");
  }
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdlRenderer_) {
    Log::Warn(std::string("no accelerated renderer (") + SDL_GetError() + "): using the software renderer");
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
      error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
      return false;
    }
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
    impl_->vsync = info.flags & SDL_RENDERER_PRESENTVSYNC;
    impl_->batched = info.flags & SDL_RENDERER_ACCELERATED;
  }
  return true;
}

bool App::ClaimStore(std::string& error) {
  std::string folder = options_.dataFolder;
  if (folder.empty() && options_.headless) {
    // A test run never touches the player's own saved game.
    std::error_code ec;
    auto dir = fs::temp_directory_path(ec) / ("quandrix-headless-" + std::to_string(::getpid()));
    folder = impl_->tempFolder = dir.string();
  } else if (folder.empty()) {
    char* pref = SDL_GetPrefPath("Quandrix", "Quandrix");
    if (!pref) {
      error = std::string("no data folder for the saved game (") + SDL_GetError() + "): pass --data DIR";
      return false;
    }
    folder = pref;
    SDL_free(pref);
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    error = "data folder " + folder + ": cannot create it" + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  impl_->dataFolder = folder;
  if (options_.prefsPath.empty() && options_.headless) return true;  // in memory: nothing to share

  impl_->storePath = options_.prefsPath.empty() ? folder + "/prefs.db" : options_.prefsPath;
  // Two games writing one store would each write back what they hold, undoing the other's changes.
  auto lock = std::make_unique<InstanceLock>();
  std::string why;
  switch (lock->Acquire(impl_->storePath, why)) {
    case InstanceLock::Result::Held:
      impl_->lock = std::move(lock);
      break;
    case InstanceLock::Result::HeldElsewhere:
      impl_->alreadyRunning = true;
      error = why + "; this one ends without touching it";
      Log::Error(error);
      return false;
    case InstanceLock::Result::Unavailable:
      Log::Warn("saved game " + impl_->storePath + ": " + why +
                "; a second copy of the game started on it could undo this one's changes");
      break;
  }
  return true;
}

bool App::OpenStore(std::string&) {
  if (impl_->storePath.empty()) {
    impl_->prefs = std::make_unique<MemoryPrefStore>();
  } else {
    auto store = std::make_unique<SqlitePrefStore>(impl_->storePath);
    if (store->Status() == PrefStatus::Degraded)
      Log::Warn("preference store " + impl_->storePath + " keeps changes in memory only: " + store->LastError());
    impl_->prefs = std::move(store);
  }
  PrefStore::Set(impl_->prefs.get());
  return true;
}

bool App::Start() {
  if (!impl_->ready) {
    Log::Error("the app cannot start before Init succeeded");
    return false;
  }
  const bool loaded = impl_->startPending ? impl_->startLoaded : engine_->LoadAndStartSceneNow(options_.startScene);
  impl_->startPending = false;
  if (!loaded) {
    Log::Error("cannot load the start scene \"" + options_.startScene + "\"");
    return false;
  }
  return true;
}

int App::StopSignal() { return stopSignal; }

void App::Step(float dt) {
  if (!impl_->ready) return;
  auto started = std::chrono::steady_clock::now();
  if (headless_) {
    if (headless_->TakeBackgroundRequest()) SetPaused(true);
    headless_->AddSeconds(dt);
  }
  impl_->lastDt = dt;
  Audio::Get().Update();
  engine_->Frame(dt);
  engine_->input.BeginFrame();
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  ++frameStats_.frames;
  frameStats_.totalMs += ms;
  frameStats_.longestMs = std::max(frameStats_.longestMs, ms);
}

void App::RecordFrame() {
  // A new screen fades in over the old one in a window; headless frames and screenshots show
  // each screen as it is, so a test's picture never depends on how long ago the scene changed.
  uint64_t generation = engine_->SceneGeneration();
  if (impl_->desktop && generation != impl_->shownGeneration && impl_->shownGeneration != 0)
    renderer_->StartCrossFade(kCrossFadeSeconds);
  impl_->shownGeneration = generation;
  renderer_->BeginFrame();
  renderer_->AddScene(*engine_);
  if (impl_->desktop) {
    // Fingers held by keys or the wheel show where they rest.
    for (Vec2 p : impl_->input->StandInFingers()) renderer_->DrawCanvasSprite("desktop_finger_dot", {p.x - 48, p.y - 48, 96, 96});
    if (!impl_->help.visible() && impl_->desktop->DesktopWindow()) DrawControlsChip(*renderer_);
  }
  impl_->help.Draw(*renderer_);
  renderer_->AddCrossFade(impl_->lastDt);
  if (impl_->desktop)
    DrawTextCard(*renderer_, impl_->desktop->ActiveToast(), {kCanvasWidth / 2, 260}, 44, kCanvasWidth * 0.8f);
}

void App::Render() {
  if (!impl_->ready) return;
  RecordFrame();
  renderer_->Submit();
}

bool App::RenderIfChanged() {
  if (!impl_->ready) return false;
  RecordFrame();
  return renderer_->DrawIfChanged();
}

bool App::SaveScreenshot(const std::string& pngPath, std::string& error) {
  if (!impl_->ready) {
    error = "cannot save " + pngPath + ": the app is not initialised";
    return false;
  }
  return qx::SaveScreenshot(sdlRenderer_, pngPath, error);
}

void App::SetPaused(bool paused) {
  if (impl_->paused == paused) return;
  impl_->paused = paused;
  Log::Info(paused ? "app paused" : "app resumed");
  // A sync client or a restore may replace the saved game while the app is away.
  PrefStore::Get().CheckFile();
  SystemServices::Get().OnPause.Invoke(paused);
}

bool App::paused() const { return impl_->paused; }
bool App::alreadyRunning() const { return impl_->alreadyRunning; }
SdlInput& App::sdlInput() { return *impl_->input; }
SystemServices& App::services() { return *impl_->services; }
PrefStore& App::prefs() { return *impl_->prefs; }
const std::string& App::dataFolder() const { return impl_->dataFolder; }

bool App::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED: renderer_->Invalidate(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          renderer_->Invalidate();
          if (window_) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            impl_->input->SetWindowSize(w, h);
          }
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          impl_->minimised = true;
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          renderer_->Invalidate();
          impl_->minimised = false;
          SetPaused(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetPaused(false); break;
        default: break;
      }
      return true;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: SetPaused(true); return true;
    case SDL_APP_DIDENTERFOREGROUND:
      renderer_->Invalidate();
      SetPaused(false);
      return true;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: renderer_->Invalidate(); return true;
    default:
      impl_->input->HandleEvent(e);
      // The key help is for a keyboard and a mouse (a phone's browser has neither).
      if (impl_->input->TakeHelpToggle() && (!impl_->desktop || impl_->desktop->DesktopWindow())) impl_->help.Toggle();
      return true;
  }
}

int App::RunDesktop() {
  if (!impl_->ready || !window_) {
    Log::Error("the desktop loop needs a window: Init without --headless first");
    return 1;
  }
#ifdef __EMSCRIPTEN__
  return RunWebLoop(*this);
#endif
  const double frequency = double(SDL_GetPerformanceFrequency());
  auto seconds = [&](uint64_t ticks) { return double(ticks) / frequency; };
  uint64_t last = SDL_GetPerformanceCounter();
  int frames = 0;
  long presented = 0;
  for (;;) {
    impl_->input->BeginFrame();
    SDL_Event e;
    bool running = StopSignal() == 0;
    while (SDL_PollEvent(&e))
      if (!HandleEvent(e)) running = false;
    if (!running) break;
    uint64_t now = SDL_GetPerformanceCounter();
    float dt = float(std::min(0.1, seconds(now - last)));
    last = now;
    if (impl_->minimised) {
      // A phone in the background runs no frames either.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    impl_->input->Update();
    Step(dt);
    // A still screen records the same frame as the one shown: nothing is drawn or presented.
    bool last = options_.frames > 0 && ++frames >= options_.frames;
    if (last && !options_.screenshotPath.empty()) {
      // The output holds a picture only until it is presented: draw the frame for the file.
      renderer_->Invalidate();
      RenderIfChanged();
      std::string error;
      if (!SaveScreenshot(options_.screenshotPath, error)) {
        Log::Error(error);
        return 1;
      }
      return 0;
    }
    if (RenderIfChanged()) {
      if (!presented) StartupStamp("first-frame-drawn");
      SDL_RenderPresent(sdlRenderer_);
      if (!presented++) {
        StartupStamp("first-frame");
#ifndef __EMSCRIPTEN__
        Audio::Get().StartInBackground();
#endif
      }
    }
    if (last) break;
    int fps = SystemServices::Get().targetFrameRate;
    if (fps <= 0) fps = 60;
    const double target = 1.0 / fps;
    // Sleep until the next frame is due; input wakes the loop early, but not before half a frame,
    // so a fast mouse cannot drive the frame rate up.
    double left = target - seconds(SDL_GetPerformanceCounter() - now);
    double early = left - target * 0.5;
    if (early > 0.001) SDL_Delay(Uint32(early * 1000));
    left = target - seconds(SDL_GetPerformanceCounter() - now);
    if (left > 0.001) SDL_WaitEventTimeout(nullptr, int(left * 1000));
  }
  return 0;
}

}  // namespace qx
