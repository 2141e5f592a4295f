#pragma once
// Game time: scaled and unscaled, advanced once per frame by the engine.
namespace qx {

struct Time {
  float deltaTime = 0;          ///< scaled seconds of this frame
  float unscaledDeltaTime = 0;  ///< real seconds of this frame
  double time = 0;              ///< scaled seconds since start
  double unscaledTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;  ///< physics step (50 Hz)
  long frameCount = 0;
};

}  // namespace qx
