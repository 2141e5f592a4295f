// Building the level-selection scene for the game's 78 levels: loading "Levels" and its first
// frame, which clones sixteen pages of five buttons.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/platform/headless_services.h"
#include "engine/platform/prefs.h"
#include "engine/scene/engine.h"
#include "game/core/ad_workers.h"
#include "game/core/game_manager.h"

namespace {

// The engine and its GameManager are set up once before the timed loop, so an iteration pays only
// for the load and one frame.
void BM_BuildLevelsScene78(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path data = fs::temp_directory_path() / "qx_levels_screen_bench";
  fs::create_directories(data);
  qx::HeadlessServices services(data.string());
  qx::MemoryPrefStore store;
  qx::Log::SetQuiet(true);
  {
    // The inner block destroys the engine while quiet logging is still on, and before the services
    // and the store it was given by address.
    qx::Engine engine;
    engine.context().SetServices(&services);
    qx::PrefStore::Set(engine.context(), &store);
    qx::Audio::In(engine.context()).Init({.silent = true});
    engine.ResetScene("StartScreen");
    // Created detached, so that maxLevel is already set when Awaken runs the component's start-up.
    qx::Object* o = engine.SceneRoot().CreateChildDetached("GameManager");
    auto* gm = o->AddComponent<qx::GameManager>();
    gm->maxLevel = 78;
    engine.Awaken(*o);
    gm->setLastUnlockedLevel(40);
    engine.Frame(1.0f / 60);
    for (auto _ : state) {
      if (!engine.LoadSceneNow("Levels")) {
        state.SkipWithError("the Levels scene did not load");
        break;
      }
      engine.Frame(1.0f / 60);
      engine.input.BeginFrame();
    }
    // Pages count from 0: 78 levels at five a page fill 15 pages and leave three for page15.
    if (!engine.Find("levelsPanel/page15")) state.SkipWithError("the sixteenth page was not built");
  }
  qx::Log::SetQuiet(false);
}
BENCHMARK(BM_BuildLevelsScene78)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
