#pragma once
// Input state of one frame, filled by the platform (SDL or the QA runner) before the frame runs.
#include <vector>

#include "engine/core/math.h"

namespace qx {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       ///< canvas units
  Vec2 deltaPosition;  ///< since last frame
};

/// Device orientation codes: 0 unknown, 1 portrait, 2 upside down, 3 landscape left,
/// 4 landscape right, 5 face up, 6 face down.
enum class DeviceOrientation {
  Unknown = 0,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown
};

class Input {
 public:
  // Read side (what components use).
  std::vector<Touch> touches;  ///< active touches; ended ones stay for the frame they ended in
  int touchCount() const { return int(touches.size()); }
  const Touch* FindTouch(int fingerId) const {
    for (auto& t : touches)
      if (t.fingerId == fingerId) return &t;
    return nullptr;
  }
  Vec2 mousePosition;  ///< primary pointer, canvas units
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  bool backPressed = false;  ///< back key went down this frame
  Vec2 acceleration{0, -1};  ///< x, y in g
  float accelerationZ = 0;
  DeviceOrientation orientation = DeviceOrientation::Portrait;
  std::vector<int> keysDown;  ///< platform key codes pressed this frame (desktop stand-ins)

  // Write side (platform). A pointer is identified by its finger id; finger 0 is the primary.
  void PointerDown(int fingerId, Vec2 pos);
  void PointerMove(int fingerId, Vec2 pos);
  void PointerUp(int fingerId);
  /// Called by the engine at the start of a frame: drops ended touches, turns Began/Moved
  /// into Stationary, clears one-frame flags.
  void BeginFrame();
  /// A finger or the mouse button is down: a held press changes things as time goes by.
  bool Held() const { return mouseHeld || !touches.empty(); }
  bool PointerIsDown(int fingerId) const {
    return FindTouch(fingerId) && FindTouch(fingerId)->phase != TouchPhase::Ended;
  }
};

}  // namespace qx
