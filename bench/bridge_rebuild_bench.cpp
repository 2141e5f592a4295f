// Frame CPU time (mean and 99th percentile) on the bridge level while its puzzle breaks and is
// rebuilt over and over: a tap on the car every 2.5 s, nobody holding the crack.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/frame_timing.h"
#include "engine/core/log.h"

namespace {

void BM_BridgeRebuild(benchmark::State& state) {
  qx::Log::SetQuiet(true);
  std::vector<double> us;
  int rebuilds = 0;
  for (auto _ : state) {
    qx::Engine engine;
    if (!engine.LoadSceneNow("StartScreen") || !engine.LoadSceneNow("Level47")) {
      state.SkipWithError("scene did not load");
      break;
    }
    qx::Object* last = nullptr;
    for (int f = 0; f < 1200; ++f) {
      qx::Object* car = engine.Find("car");
      if (car && car->Parent() != last) {
        last = car->Parent();
        ++rebuilds;
      }
      if (f % 150 == 10 && car) engine.input.PointerDown(0, car->WorldRect().Center());
      if (f % 150 == 11) engine.input.PointerUp(0);
      us.push_back(qx::bench::TimedFrame(engine));
    }
  }
  if (us.empty()) return;
  qx::bench::Report(state, us);
  state.counters["max_us"] = us.back();
  state.counters["puzzles"] = double(rebuilds) / double(state.iterations());
}
BENCHMARK(BM_BridgeRebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
