// Loading a 200-object scene and stepping it for 600 frames headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/loader.h"

namespace {

namespace fs = std::filesystem;

std::string MakeAssets() {
  fs::path dir = fs::temp_directory_path() / "qx_scene_bench";
  fs::create_directories(dir / "scenes");
  // The engine gets this folder as its data folder, so the manifest must be in it; without
  // overwrite_existing a second run would throw.
  fs::copy_file(qx::Assets::DefaultPath("sprites.json"), dir / "sprites.json", fs::copy_options::overwrite_existing);
  std::ofstream out(dir / "scenes" / "Bench.json");
  out << "{\"gravity\": [0, -981], \"objects\": [";
  for (int i = 0; i < 200; ++i) {
    if (i) out << ",";
    // Ten columns, twenty rows: i = 37 is column 7 of row 3, at x = 250, y = -560.
    int x = -450 + (i % 10) * 100, y = -800 + (i / 10) * 80;
    out << "{\"name\": \"o" << i << "\", \"pos\": [" << x << ", " << y << "], \"size\": [60, 60],"
        << "\"image\": {\"sprite\": \"white\", \"color\": \"#80c0ffff\"}";
    // By remainder of 4, 50 objects fall as dynamic bodies, 50 are buttons and 100 are plain
    // images.
    if (i % 4 == 0) out << ", \"collider\": {\"shape\": \"Box\"}, \"body\": {\"bodyType\": \"Dynamic\"}";
    if (i % 4 == 1) out << ", \"button\": {}";
    out << "}";
  }
  out << ", {\"name\": \"floor\", \"pos\": [0, -940], \"size\": [1080, 40], \"collider\": {\"shape\": \"Box\"}}";
  out << "]}";
  // The stream is flushed and closed on return, before the engine reads the file.
  return dir.string();
}

void BM_LoadAndStep200Objects(benchmark::State& state) {
  const std::string folder = MakeAssets();
  for (auto _ : state) {
    // A fresh engine per iteration starts the bodies from the top again; its construction and the
    // load count in the rate too.
    qx::Engine engine(folder);
    if (!engine.LoadSceneNow("Bench")) {
      state.SkipWithError("scene did not load");
      break;
    }
    for (int f = 0; f < 600; ++f) {
      engine.Frame(1.0f / 60);
      engine.input.BeginFrame();
    }
  }
  state.counters["frames/s"] = benchmark::Counter(600.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadAndStep200Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
