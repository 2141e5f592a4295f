// The frame cost of a pop-up panel sliding in over a level (the hint panel, 0.3 s), against the
// same frames with the panel at rest.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/core/game_manager.h"
#include "game/ui/hint_panel.h"

namespace {

void Frame(qx::Engine& e) {
  e.Frame(1.0f / 60);
  e.input.BeginFrame();
}

void BM_HintPanelSlide(benchmark::State& state) {
  qx::Engine engine;
  if (!engine.LoadSceneNow("StartScreen") || !engine.LoadSceneNow("Level40")) {
    state.SkipWithError("the level did not load");
    return;
  }
  qx::Log::SetQuiet(true);
  for (int f = 0; f < 10; ++f) Frame(engine);
  double slideUs = 0, restUs = 0;
  long frames = 0;
  for (auto _ : state) {
    auto* panel = qx::ShowHintPanel::instance(engine.context()).Get();
    if (!panel) {
      state.SkipWithError("no hint panel in the level");
      break;
    }
    // Every opening is bought: keep the balance up so the shop never opens instead.
    if (auto* gm = qx::GameManager::instance(engine.context()).Get()) gm->setCoins(1000);
    panel->Open();
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < 18; ++f) Frame(engine);  // 0.3 s of slide
    auto t1 = std::chrono::steady_clock::now();
    for (int f = 0; f < 18; ++f) Frame(engine);  // open and still
    auto t2 = std::chrono::steady_clock::now();
    panel->Close();
    for (int f = 0; f < 30; ++f) Frame(engine);
    slideUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
    restUs += std::chrono::duration<double, std::micro>(t2 - t1).count();
    frames += 18;
  }
  if (frames) {
    state.counters["slide_frame_us"] = slideUs / double(frames);
    state.counters["rest_frame_us"] = restUs / double(frames);
  }
}
BENCHMARK(BM_HintPanelSlide)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
