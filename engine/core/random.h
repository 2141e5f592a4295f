#pragma once
// The game's one seedable random source, so a run can be replayed from its seed.
#include <cstdint>
#include <random>

namespace qx {

class Random {
 public:
  static void Seed(uint64_t seed) { Engine().seed(seed); }
  /// Uniform float in [min, max].
  static float Range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(Engine()); }
  /// Uniform int in [min, max) like the engines games are used to.
  static int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
  }
  static float Value() { return Range(0.0f, 1.0f); }
  static std::mt19937_64& Engine() {
    static std::mt19937_64 e(12345);
    return e;
  }
};

}  // namespace qx
