// Frame CPU time on the heaviest levels (mean and 99th percentile), and the resident memory after
// opening every level of the first series one after another.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench/frame_timing.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"

namespace {

long RssKb() {
  std::ifstream in("/proc/self/status");
  std::string key;
  long value = 0;
  while (in >> key) {
    if (key == "VmRSS:") {
      in >> value;
      return value;
    }
    in.ignore(1 << 16, '\n');
  }
  return 0;
}

using qx::bench::Frame;
using qx::bench::Report;
using qx::bench::TimedFrame;

// Steps a level for 10 s of game time with a finger sweeping across it, timing every frame.
void BM_LevelFrame(benchmark::State& state, const char* scene) {
  qx::Log::SetQuiet(true);
  std::vector<double> us;
  for (auto _ : state) {
    qx::Engine engine;
    if (!engine.LoadSceneNow("StartScreen") || !engine.LoadSceneNow(scene)) {
      state.SkipWithError("scene did not load");
      break;
    }
    for (int f = 0; f < 600; ++f) {
      float t = f / 600.0f;
      if (f % 60 == 0)
        engine.input.PointerDown(0, {100 + 880 * t, 400 + 1000 * t});
      else if (f % 60 == 30)
        engine.input.PointerUp(0);
      else
        engine.input.PointerMove(0, {100 + 880 * t, 400 + 1000 * t});
      us.push_back(TimedFrame(engine));
    }
  }
  Report(state, us);
}
BENCHMARK_CAPTURE(BM_LevelFrame, falling_apples_Level7, "Level7")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_LevelFrame, pinch_truck_Level29, "Level29")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_LevelFrame, staged_drag_Level2, "Level2")->Unit(benchmark::kMillisecond)->Iterations(3);

// The sugar jar: opened, then three pours of three pieces each, timed from the first pour until
// just before the level-complete screen, with the nine pieces tumbling into the cup.
void BM_SugarPourFrame(benchmark::State& state) {
  qx::Log::SetQuiet(true);
  std::vector<double> us;
  for (auto _ : state) {
    qx::Engine engine;
    if (!engine.LoadSceneNow("StartScreen") || !engine.LoadSceneNow("Level70")) {
      state.SkipWithError("scene did not load");
      break;
    }
    Frame(engine);  // the level hooks up its jar on its first frame
    qx::Object* jar = engine.Find("openBtn");
    qx::Button* open = jar ? jar->GetComponent<qx::Button>() : nullptr;
    if (!open) {
      state.SkipWithError("Level70 has no openBtn");
      break;
    }
    open->OnClickInvoke();
    Frame(engine);
    for (int f = 0; f < 300; ++f) {
      const bool tipped = f < 30 || (f >= 40 && f < 70) || f >= 80;
      engine.input.orientation = tipped ? qx::DeviceOrientation::LandscapeLeft : qx::DeviceOrientation::Portrait;
      us.push_back(TimedFrame(engine));
    }
    if (!engine.Find("sugar9")) state.SkipWithError("the three pours did not happen");
  }
  Report(state, us);
}
BENCHMARK(BM_SugarPourFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WalkFirstSeriesRss(benchmark::State& state) {
  qx::Log::SetQuiet(true);
  for (auto _ : state) {
    qx::Engine engine;
    engine.LoadSceneNow("StartScreen");
    for (int n = 0; n < 40; ++n) {
      engine.LoadSceneNow("Level" + std::to_string(n));
      for (int f = 0; f < 30; ++f) Frame(engine);
    }
  }
  state.counters["rss_kb"] = double(RssKb());
}
BENCHMARK(BM_WalkFirstSeriesRss)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
