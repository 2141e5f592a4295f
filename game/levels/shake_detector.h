#pragma once
// The shake test both shake levels use: a low-pass filter follows the slow part of the
// acceleration (how the phone is held), and a jolt is what stands out from it.
#include "engine/core/input.h"

namespace qx {

struct Accel3 {
  float x = 0, y = 0, z = 0;
};

inline Accel3 ReadAcceleration(const Input& in) { return {in.acceleration.x, in.acceleration.y, in.accelerationZ}; }

struct ShakeDetector {
  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPassKernelWidthInSeconds = 1.0f;
  float shakeDetectionThreshold = 2.0f;
  float lowPassFilterFactor = 0;
  Accel3 lowPassValue;

  /// First frame: the threshold is compared squared, the filter starts at how the phone is held now.
  void Init(Accel3 now) {
    shakeDetectionThreshold *= shakeDetectionThreshold;
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    lowPassValue = now;
  }
  /// One frame's reading; true when it is a shake. The factor applies per frame, not per second.
  bool Sample(Accel3 acc) {
    const float f = lowPassFilterFactor;
    lowPassValue = {lowPassValue.x + (acc.x - lowPassValue.x) * f, lowPassValue.y + (acc.y - lowPassValue.y) * f,
                    lowPassValue.z + (acc.z - lowPassValue.z) * f};
    const float dx = acc.x - lowPassValue.x, dy = acc.y - lowPassValue.y, dz = acc.z - lowPassValue.z;
    return dx * dx + dy * dy + dz * dz >= shakeDetectionThreshold;
  }
};

}  // namespace qx
