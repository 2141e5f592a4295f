#pragma once
// Timing one engine frame and reporting a run's frame times (mean and 99th percentile, in µs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/scene/engine.h"

namespace qx::bench {

inline void Frame(Engine& e) {
  e.Frame(1.0f / 60);
  e.input.BeginFrame();
}

/// One frame of 1/60 s; its CPU time in microseconds.
inline double TimedFrame(Engine& e) {
  auto start = std::chrono::steady_clock::now();
  Frame(e);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

/// Sets the counters mean_us and p99_us from the frame times (sorted in place).
inline void Report(benchmark::State& state, std::vector<double>& us) {
  if (us.empty()) return;
  std::sort(us.begin(), us.end());
  double mean = 0;
  for (double v : us) mean += v;
  state.counters["mean_us"] = mean / double(us.size());
  state.counters["p99_us"] = us[size_t(double(us.size() - 1) * 0.99)];
}

}  // namespace qx::bench
