#pragma once
// A seedable random source, one per running game (Context::random), so a run can be replayed
// from its seed.
#include <cstdint>
#include <random>

namespace qx {

class Random {
 public:
  void Seed(uint64_t seed) { engine_.seed(seed); }
  /// Uniform float in [min, max].
  float Range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine_); }
  /// Uniform int in [min, max) like the engines games are used to.
  int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
  }
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 engine_{12345};
};

}  // namespace qx
