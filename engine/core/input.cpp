/*
 * Keeps a list of touches and, beside it, one mouse-like pointer that follows finger 0. BeginFrame
 * ages the previous frame's events, then the pointer calls record new ones, which stay visible
 * until the next BeginFrame.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace qx {
namespace {

// A position that is not a number comes from a broken touch driver or sensor maths; say so once per event.
bool Finite(const char* what, int fingerId, Vec2 pos) {
  if (std::isfinite(pos.x) && std::isfinite(pos.y)) return true;
  Log::Warn("input: finger " + std::to_string(fingerId) + " " + what + " at (" + std::to_string(pos.x) + ", " +
            std::to_string(pos.y) + "), not a finite canvas point: " +
            (std::string(what) == "pressed" ? "taken as off the canvas" : "ignored"));
  return false;
}

}  // namespace

void Input::BeginFrame() {
  std::erase_if(touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  mouseDown = mouseUp = false;
  backPressed = false;
  keysDown.clear();
}

void Input::PointerDown(int fingerId, Vec2 pos) {
  // The press is still recorded, far off the canvas, so the matching release finds a touch to end.
  if (!Finite("pressed", fingerId, pos)) pos = {-1e6f, -1e6f};
  for (auto& t : touches)
    if (t.fingerId == fingerId) {
      // A press on a finger that ended this very frame starts a fresh touch.
      t = {fingerId, TouchPhase::Began, pos, {}};
      if (fingerId == 0) {
        mouseDown = true;
        mouseHeld = true;
        mousePosition = pos;
      }
      return;
    }
  touches.push_back({fingerId, TouchPhase::Began, pos, {}});
  if (fingerId == 0) {
    mouseDown = true;
    mouseHeld = true;
    mousePosition = pos;
  }
}

void Input::PointerMove(int fingerId, Vec2 pos) {
  if (!Finite("moved", fingerId, pos)) return;
  for (auto& t : touches)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended) {
      // Several moves in one frame add up: x going 10, 15, 18 leaves a delta of 8. A touch that
      // began this frame keeps Began, so readers still see the press.
      t.deltaPosition += pos - t.position;
      t.position = pos;
      if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
  if (fingerId == 0) mousePosition = pos;
}

void Input::PointerUp(int fingerId) {
  // The touch stays listed until BeginFrame erases it.
  for (auto& t : touches)
    if (t.fingerId == fingerId) t.phase = TouchPhase::Ended;
  // A release without a held press raises no mouseUp. mouseDown is left alone, so a tap within one
  // frame shows both flags.
  if (fingerId == 0 && mouseHeld) {
    mouseHeld = false;
    mouseUp = true;
  }
}

}  // namespace qx
