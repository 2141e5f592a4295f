#pragma once
// Game-wide tuning values.
namespace qx::Constants {

inline constexpr float wrongIconStayDur = 1.0f;        ///< lifetime of a wrong marker
inline constexpr float tweenElasticOvershoot = 1.05f;  ///< panels slide in out-back, out in-back
inline constexpr int rateAfterlevel = 4;               ///< the rate prompt follows the fourth level
inline constexpr float popSpeed = 0.3f;                ///< panel slide time in seconds

}  // namespace qx::Constants
