#include "engine/platform/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>

#include "engine/audio/audio.h"
#include "engine/core/asset_arrivals.h"
#include "engine/core/assets.h"
#include "engine/core/canvas.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/platform/headless_services.h"
#include "engine/platform/help_overlay.h"
#include "engine/platform/host.h"
#include "engine/platform/instance_lock.h"
#include "engine/platform/prefs.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/startup_stamp.h"
#include "engine/platform/stop_signal.h"
#include "engine/platform/toast_shelf.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_raster.h"

namespace qx {
namespace fs = std::filesystem;

namespace {
constexpr float kCrossFadeSeconds = 0.2f;

// Runs `work` on a worker while the caller goes on, or at once where the host has no workers for
// it (a page's files and sound belong to its main thread).
template <class Work>
auto Alongside(const Host& host, Work work) -> std::future<decltype(work())> {
  if (host.StartsOnWorkers()) return std::async(std::launch::async, std::move(work));
  std::promise<decltype(work())> done;
  done.set_value(work());
  return done.get_future();
}

// Start-up work that may hang in a system call nothing can interrupt (a file that never answers):
// a stop signal meanwhile ends the process at once, as a kill would, which the store survives.
template <class T>
T AwaitOrStop(std::future<T>& work) {
  while (work.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    if (int sig = StopSignal()) {
      std::fprintf(stderr, "quandrix: stopped by signal %d while starting\n", sig);
      std::_Exit(128 + sig);
    }
  }
  return work.get();
}
}  // namespace

struct App::Impl {
  std::unique_ptr<SdlInput> input;
  std::unique_ptr<PrefStore> prefs;
  std::unique_ptr<InstanceLock> lock;  // held for the run while a store file is in use
  std::string storePath;               // empty: an in-memory store
  bool alreadyRunning = false;
  std::unique_ptr<SystemServices> services;
  std::unique_ptr<HelpOverlay> help;
  std::string dataFolder;
  std::string tempFolder;  // made for a headless run without --data, removed at the end
  bool sdlStarted = false, imageStarted = false, ready = false;
  bool startPending = false, startLoaded = false;  // the start scene was loaded while the window opened
  bool paused = false, minimised = false;
  uint64_t shownGeneration = 0;  // the scene the last recorded frame showed
  float lastDt = 0;              // real seconds of the last step
};

App::App(AppOptions options)
    : options_(std::move(options)), engine_(std::make_unique<Engine>()), impl_(std::make_unique<Impl>()) {
  if (!options_.assetRoot.empty()) engine_->context().assets().SetRoot(options_.assetRoot);
  impl_->help = std::make_unique<HelpOverlay>(engine_->context());
  host_ = options_.headless ? MakeHeadlessHost(options_) : MakeWindowHost(options_);
}

App::~App() {
  // A sound device still to open need not open only to be closed again.
  if (impl_->sdlStarted) Audio::In(engine_->context()).AbandonBackground();
  // The scene goes first: components may still write preferences or use services as they go.
  // Its context goes with it, and with that the sound: the sound worker may still be opening the
  // device, and it finishes, and the device closes, before SDL goes (else SDL's audio thread can
  // run on a half-opened device). The services and the store it pointed to go after it.
  impl_->help.reset();
  engine_.reset();
  renderer_.reset();
  impl_->input.reset();
  host_.reset();  // closes the output
  impl_->services.reset();
  impl_->prefs.reset();
  impl_->lock.reset();  // only once the store is closed
  if (impl_->imageStarted) IMG_Quit();
  TextRaster::Shutdown();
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
  host_->Prepare();
  // Before anything opens: a second start on the same saved game must leave it untouched.
  if (!ClaimStore(error)) return false;
  // The files the page is still fetching (only a browser build has such a list).
  Assets& assets = engine_->context().assets();
  if (std::string why; !assets.arrivals().LoadList(assets.Path("coming.json"), why))
    Log::Error("assets: " + why + "; scenes will not wait for their files");
  else if (assets.arrivals().AnyComing())
    Log::Info("assets: " + std::to_string(assets.arrivals().ComingCount()) + " files still coming");
  // The sprite manifest is plain files and JSON, needed by the start screen's first pictures:
  // read it while SDL connects to the display and opens the window.
  struct Sprites {
    SpriteManifest manifest;
    std::string error;
  };
  auto sprites = Alongside(*host_, [&assets] {
    Sprites out;
    out.manifest.LoadAll(assets.Path("sprites.json"), assets.Path("sprites"), out.error);
    out.manifest.SetVectorEmoji(assets.Path("emoji"), &assets.arrivals());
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
  host_->StartDevices(*this);
  if (!TextRaster::Init(error)) return false;
  if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
    error = std::string("SDL_image has no PNG support: ") + IMG_GetError();
    return false;
  }
  impl_->imageStarted = true;
  // Opening the window and its GL context is the slow part of starting: the saved game, the
  // services and the start scene get ready on a worker meanwhile.
  std::string worldError;
  auto world = Alongside(*host_, [this, &worldError, &sprites] {
    if (!PrepareWorld(worldError)) return false;
    Sprites read = AwaitOrStop(sprites);
    renderer_ = std::make_unique<Renderer>(nullptr, std::move(read.manifest), read.error);
    // The engine goes before the renderer (see ~App), so this never outlives it.
    engine_->SetSpriteSizes([r = renderer_.get()](const std::string& s) { return r->NativeSize(s); });
    int w = 0, h = 0;
    host_->PlannedSize(w, h);
    renderer_->SetPlannedOutputSize(w, h);
    PrepareStart();
    return true;
  });
  const bool target = host_->Open(error);
  StartupStamp("window-open");
  const bool prepared = AwaitOrStop(world);
  StartupStamp("world-joined");
  if (!target) return false;
  if (!prepared) {
    error = worldError;
    return false;
  }
  const HostOutput& output = host_->output();
  renderer_->AttachOutput(output.renderer);
  renderer_->SetBatched(output.batched);
  renderer_->SetWholePixels(output.window && !output.batched);
  impl_->input = std::make_unique<SdlInput>(engine_->input);
  host_->Ready(*this);
  impl_->ready = true;
  if (options_.setup) options_.setup(*this);
  return true;
}

bool App::PrepareWorld(std::string& error) {
  if (!OpenStore(error)) return false;
  StartupStamp("store-open");
  impl_->services = host_->MakeServices(impl_->dataFolder);
  headless_ = dynamic_cast<HeadlessServices*>(impl_->services.get());
  engine_->context().SetServices(impl_->services.get());
  engine_->context().random().Seed(options_.seed);
  return true;
}

void App::PrepareStart() {
  // A game setup hook may change what the start scene sees: then the scene waits for Start().
  if (options_.setup) return;
  impl_->startPending = true;
  impl_->startLoaded = engine_->LoadAndStartSceneNow(options_.startScene);
  StartupStamp("start-scene-loaded");
  if (!impl_->startLoaded) return;
  // Its first picture, drawn into memory: the first frame then only uploads it.
  renderer_->BeginFrame();
  renderer_->AddScene(*engine_);
  if (host_->Windowed() && impl_->services->DesktopWindow()) DrawControlsChip(*renderer_, *engine_);
  renderer_->DiscardFrame();
  StartupStamp("start-picture-prepared");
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
    auto store = std::make_unique<SqlitePrefStore>(impl_->storePath, engine_->context().sharedMainThread());
    if (store->Status() == PrefStatus::Degraded)
      Log::Warn("preference store " + impl_->storePath + " keeps changes in memory only: " + store->LastError());
    impl_->prefs = std::move(store);
  }
  PrefStore::Set(engine_->context(), impl_->prefs.get());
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

int App::StopSignal() { return qx::StopSignal(); }

void App::Step(float dt) {
  if (!impl_->ready) return;
  auto started = std::chrono::steady_clock::now();
  host_->BeforeStep(*this, dt);
  impl_->lastDt = dt;
  Audio::In(engine_->context()).Update();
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
  if (host_->Windowed() && generation != impl_->shownGeneration && impl_->shownGeneration != 0)
    renderer_->StartCrossFade(kCrossFadeSeconds);
  impl_->shownGeneration = generation;
  renderer_->BeginFrame();
  renderer_->AddScene(*engine_);
  if (host_->Windowed()) {
    // Fingers held by keys or the wheel show where they rest.
    for (Vec2 p : impl_->input->StandInFingers())
      renderer_->DrawCanvasSprite("desktop_finger_dot", {p.x - 48, p.y - 48, 96, 96});
    if (!impl_->help->visible() && impl_->services->DesktopWindow()) DrawControlsChip(*renderer_, *engine_);
  }
  impl_->help->Draw(*renderer_);
  renderer_->AddCrossFade(impl_->lastDt);
  if (const ToastShelf* toasts = host_->toasts())
    DrawTextCard(*renderer_, toasts->Active(), {kCanvasWidth / 2, 260}, 44, kCanvasWidth * 0.8f);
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
  return qx::SaveScreenshot(sdlRenderer(), pngPath, error);
}

void App::SetPaused(bool paused) {
  if (impl_->paused == paused) return;
  impl_->paused = paused;
  Log::Info(paused ? "app paused" : "app resumed");
  // A sync client or a restore may replace the saved game while the app is away.
  PrefStore::In(engine_->context()).CheckFile();
  engine_->context().services().OnPause.Invoke(paused);
}

bool App::paused() const { return impl_->paused; }
bool App::minimised() const { return impl_->minimised; }
SDL_Renderer* App::sdlRenderer() { return host_->output().renderer; }
SDL_Window* App::window() { return host_->output().window; }
bool App::alreadyRunning() const { return impl_->alreadyRunning; }
SdlInput& App::sdlInput() { return *impl_->input; }
SystemServices& App::services() { return *impl_->services; }
PrefStore& App::prefs() { return *impl_->prefs; }
const std::string& App::dataFolder() const { return impl_->dataFolder; }

double App::NextDue() {
  if (!impl_->ready) return 0;
  if (renderer_->CrossFading() || impl_->input->Busy() || Audio::In(engine_->context()).Preparing()) return 0;
  double due = engine_->NextDue();
  if (const ToastShelf* toasts = host_->toasts()) due = std::min(due, toasts->SecondsLeft());
  return due;
}

bool App::HandleEvent(const SDL_Event& e) {
  ++eventsHandled_;
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
          renderer_->Invalidate();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          renderer_->Invalidate();
          if (window()) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window(), &w, &h);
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
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetPaused(false);
          break;
        default:
          break;
      }
      return true;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      SetPaused(true);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      renderer_->Invalidate();
      SetPaused(false);
      return true;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      renderer_->Invalidate();
      return true;
    default:
      impl_->input->HandleEvent(e);
      // The key help is for a keyboard and a mouse (a phone's browser has neither).
      if (impl_->input->TakeHelpToggle() && (!host_->Windowed() || impl_->services->DesktopWindow()))
        impl_->help->Toggle();
      return true;
  }
}

int App::Run() {
  if (!impl_->ready) {
    Log::Error("the app cannot run before Init succeeded");
    return 1;
  }
  return host_->Run(*this);
}

}  // namespace qx
