#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder under the system temp folder, removed afterwards.
struct TempStore {
  fs::path dir;
  std::unique_ptr<qx::SqlitePrefStore> store;
  TempStore() {
    std::string tmpl = (fs::temp_directory_path() / "qx-prefs-bench-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    store = std::make_unique<qx::SqlitePrefStore>((dir / "prefs.db").string());
  }
  ~TempStore() {
    store.reset();
    fs::remove_all(dir);
  }
};

// One coin change as the game makes it: a committed, synced write.
void BM_SetIntDurable(benchmark::State& state) {
  TempStore temp;
  int coins = 0;
  for (auto _ : state) temp.store->SetInt("coins", ++coins);
  if (temp.store->Status() != qx::PrefStatus::Durable) state.SkipWithError(temp.store->LastError().c_str());
}
BENCHMARK(BM_SetIntDurable)->Unit(benchmark::kMicrosecond);

// Reads come from the cache.
void BM_GetInt(benchmark::State& state) {
  TempStore temp;
  for (int i = 0; i < 100; ++i) temp.store->SetInt("skipped" + std::to_string(i), 1);
  for (auto _ : state) benchmark::DoNotOptimize(temp.store->GetInt("skipped42"));
}
BENCHMARK(BM_GetInt);

}  // namespace

BENCHMARK_MAIN();
