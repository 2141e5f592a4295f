/*
 * Turns SDL mouse, touch, keyboard and accelerometer input into finger operations and state on one
 * Input object. Pointer sources pass through Submit, which applies an operation at once or queues
 * it for the replay in BeginFrame, and finger ids are reserved in taken_ so that mouse, touches,
 * pinned keys and the simulated pinch do not collide. Update advances the pinch and the shake and
 * writes the acceleration. Each frame needs BeginFrame first, then the events, then Update,
 * because Update reads which fingers BeginFrame and the events touched.
 */
#include "engine/platform/sdl_input.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

constexpr Vec2 kCanvasCentre{kCanvasWidth / 2, kCanvasHeight / 2};
// Distances between the two pinch fingers in canvas units; centred on the canvas, a start of 500
// puts each finger 250 from the middle.
constexpr float kPinchStart = 500, kPinchMin = 60, kPinchMax = 1040;

}  // namespace

// Gives gravity in g for a device held still. Unknown shares the default with Portrait, so there
// is a usable vector for every value.
Vec3g RestAcceleration(DeviceOrientation orientation) {
  switch (orientation) {
    case DeviceOrientation::PortraitUpsideDown:
      return {0, 1, 0};
    case DeviceOrientation::LandscapeLeft:
      return {-1, 0, 0};
    case DeviceOrientation::LandscapeRight:
      return {1, 0, 0};
    case DeviceOrientation::FaceUp:
      return {0, 0, -1};
    case DeviceOrientation::FaceDown:
      return {0, 0, 1};
    default:
      return {0, -1, 0};
  }
}

// Picks the axis with the largest magnitude, then its sign: {0.1, -0.9, 0.3} gives Portrait. On a
// tie y wins over x, and x over z.
DeviceOrientation OrientationFromGravity(Vec3g g) {
  float ax = std::fabs(g.x), ay = std::fabs(g.y), az = std::fabs(g.z);
  float top = std::max({ax, ay, az});
  // Written as a negated test so that a NaN maximum also ends as Unknown.
  if (!(top >= 0.5f)) return DeviceOrientation::Unknown;
  if (top == ay) return g.y < 0 ? DeviceOrientation::Portrait : DeviceOrientation::PortraitUpsideDown;
  if (top == ax) return g.x < 0 ? DeviceOrientation::LandscapeLeft : DeviceOrientation::LandscapeRight;
  return g.z < 0 ? DeviceOrientation::FaceUp : DeviceOrientation::FaceDown;
}

SdlInput::SdlInput(Input& input) : input_(input) { SetOrientation(DeviceOrientation::Portrait); }

SdlInput::~SdlInput() {
  if (sensor_) SDL_SensorClose(sensor_);
}

// Keeps trying until one accelerometer opens, so a device that fails does not end the search.
// Calling it again keeps the sensor already open.
bool SdlInput::OpenAccelerometer() {
  if (sensor_) return true;
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      sensor_ = SDL_SensorOpen(i);
      if (sensor_) return true;
    }
  return false;
}

// --- pointer changes ---
// Input keeps one phase per finger, so a finger that went down or up this frame takes its next
// down or up in the following frame: a quick click is then seen as a press and a release.

void SdlInput::BeginFrame() {
  // Both sets must be emptied before the replay, or last frame's touches would hold the queued
  // operations back again. The queue is swapped out because Submit may append to pending_ during
  // the loop.
  touchedThisFrame_.clear();
  heldBack_.clear();
  std::deque<Op> ops;
  ops.swap(pending_);
  for (auto& op : ops) Submit(op);
}

void SdlInput::Submit(const Op& op) {
  // Once one operation of a finger waits, its later ones wait too, moves included, which keeps
  // their order. If a finger lifts and its id is pressed and released again in the same frame, the
  // new Down and Up both queue; the next frame applies the Down and the one after it the Up.
  bool hold = heldBack_.count(op.finger) || (op.kind != OpKind::Move && touchedThisFrame_.count(op.finger));
  if (hold) {
    pending_.push_back(op);
    heldBack_.insert(op.finger);
    return;
  }
  Apply(op);
}

void SdlInput::Apply(const Op& op) {
  switch (op.kind) {
    case OpKind::Down:
      taken_.insert(op.finger);
      input_.PointerDown(op.finger, op.pos);
      touchedThisFrame_.insert(op.finger);
      break;
    case OpKind::Move:
      input_.PointerMove(op.finger, op.pos);
      break;
    case OpKind::Up:
      input_.PointerUp(op.finger);
      touchedThisFrame_.insert(op.finger);
      // The id is freed only when the Up is applied, so a finger whose release is still queued
      // cannot be handed to another source.
      taken_.erase(op.finger);
      break;
  }
}

// taken_ covers ids whose Down is still queued and which Input does not know about yet.
bool SdlInput::FingerTaken(int finger) const { return taken_.count(finger) || input_.PointerIsDown(finger); }

// Returns the lowest free id, skipping 0, the primary pointer, unless allowed. It reserves
// nothing: the caller must add the id to taken_ before asking for another.
int SdlInput::FreeFinger(bool allowPrimary) const {
  int id = allowPrimary ? 0 : 1;
  while (FingerTaken(id)) ++id;
  return id;
}

// --- events ---

void SdlInput::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a touch
      // Recorded before the button checks, so a press that is otherwise ignored still updates the
      // pointer position.
      mouseWindow_ = {float(e.button.x), float(e.button.y)};
      if (e.button.button != SDL_BUTTON_LEFT || mouseButton_) return;
      if (FingerTaken(0)) return;  // a real touch is the primary pointer
      mouseButton_ = true;
      taken_.insert(0);
      Submit({OpKind::Down, 0, MouseCanvas()});
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      mouseWindow_ = {float(e.motion.x), float(e.motion.y)};
      if (mouseButton_)
        Submit({OpKind::Move, 0, MouseCanvas()});
      else if (!FingerTaken(0))
        input_.mousePosition = MouseCanvas();
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      mouseWindow_ = {float(e.button.x), float(e.button.y)};
      if (e.button.button != SDL_BUTTON_LEFT || !mouseButton_) return;
      mouseButton_ = false;
      // An Up carries no position, so this move first brings the finger to the point of release.
      Submit({OpKind::Move, 0, MouseCanvas()});
      Submit({OpKind::Up, 0, {}});
      return;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      // A flipped wheel reports its values negated; this restores the sign so that positive
      // notches spread the pinch.
      int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      Pinch(float(y));
      return;
    }
    case SDL_FINGERDOWN: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse
      // Finger ids are paired with their device, since two touch devices may use the same number.
      auto key = std::make_pair(int64_t(e.tfinger.touchId), int64_t(e.tfinger.fingerId));
      if (touchFingers_.count(key)) return;
      int id = FreeFinger(!mouseButton_);
      taken_.insert(id);
      touchFingers_[key] = id;
      // SDL gives touch positions as fractions of the window: x = 0.5 in a window 800 wide becomes
      // 400 before the canvas mapping.
      Submit(
          {OpKind::Down, id, box_.WindowToCanvas({e.tfinger.x * box_.windowWidth, e.tfinger.y * box_.windowHeight})});
      return;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto it = touchFingers_.find({int64_t(e.tfinger.touchId), int64_t(e.tfinger.fingerId)});
      if (it == touchFingers_.end()) return;
      int id = it->second;
      Submit(
          {OpKind::Move, id, box_.WindowToCanvas({e.tfinger.x * box_.windowWidth, e.tfinger.y * box_.windowHeight})});
      if (e.type == SDL_FINGERUP) {
        // The SDL finger is forgotten now, but its id stays in taken_ until the Up is applied, so
        // a new touch before then gets another id.
        touchFingers_.erase(it);
        Submit({OpKind::Up, id, {}});
      }
      return;
    }
    case SDL_KEYDOWN:
      KeyDown(e.key);
      return;
    case SDL_KEYUP:
      KeyUp(e.key);
      return;
    default:
      return;
  }
}

void SdlInput::KeyDown(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  SDL_Keycode sym = key.keysym.sym;
  // The key after O disarms the choice whatever it is; one that is not a digit from 0 to 6 goes on
  // to its normal meaning.
  if (orientationArmed_) {
    orientationArmed_ = false;
    if (sym >= SDLK_0 && sym <= SDLK_6) {
      SetOrientation(DeviceOrientation(sym - SDLK_0));  // the digit chose an orientation: it types nothing
      return;
    }
  }
  // The keypad's digits and Enter count as the main ones.
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) sym = SDLK_1 + (sym - SDLK_KP_1);
  // SDL numbers keypad 0 after keypad 9, so the offset used for 1 to 9 does not fit it.
  if (sym == SDLK_KP_0) sym = SDLK_0;
  if (sym == SDLK_KP_ENTER) sym = SDLK_RETURN;
  // Recorded before the shortcuts below, so keys that also trigger a command still reach the game.
  input_.keysDown.push_back(int(sym));
  if (sym >= SDLK_F5 && sym <= SDLK_F10) {
    // F5 gives the enum value 1 and F10 gives 6.
    SetOrientation(DeviceOrientation(1 + sym - SDLK_F5));
    return;
  }
  switch (sym) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      input_.backPressed = true;
      return;
    case SDLK_F1:
      helpToggled_ = true;
      return;
    case SDLK_o:
      orientationArmed_ = true;
      return;
    case SDLK_s:
      Shake();
      return;
    // Pins sit on keys that type nothing: the digits stay free for the number pads.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      PinKey(sym, 1);
      return;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      PinKey(sym, 2);
      return;
    case SDLK_SPACE:
      PinKey(sym, 3);
      return;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      Pinch(1);
      return;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      Pinch(-1);
      return;
    default:
      if (key.keysym.scancode == SDL_SCANCODE_AC_BACK) input_.backPressed = true;
      return;
  }
}

void SdlInput::KeyUp(const SDL_KeyboardEvent& key) { UnpinKey(key.keysym.sym); }

// Holds a finger down where the mouse is at the key press; it does not follow the mouse
// afterwards. If the preferred finger is in use, as when both Shift keys are held, the next free
// one from 1 up is taken.
void SdlInput::PinKey(SDL_Keycode key, int preferredFinger) {
  if (pinnedByKey_.count(key)) return;
  int id = FingerTaken(preferredFinger) ? FreeFinger(false) : preferredFinger;
  taken_.insert(id);
  pinnedByKey_[key] = id;
  Submit({OpKind::Down, id, MouseCanvas()});
}

void SdlInput::UnpinKey(SDL_Keycode key) {
  auto it = pinnedByKey_.find(key);
  if (it == pinnedByKey_.end()) return;
  Submit({OpKind::Up, it->second, {}});
  pinnedByKey_.erase(it);
}

// --- motion stand-ins ---

void SdlInput::SetOrientation(DeviceOrientation orientation) {
  input_.orientation = orientation;
  rest_ = RestAcceleration(orientation);
  // During a shake only rest_ changes, and the next jolt in Update builds on it.
  if (!shakeFramesLeft_) ApplyAcceleration(rest_);
}

void SdlInput::SensorReading(Vec3g g) {
  float len = std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z);
  // A length near 1 g suggests gravity alone, so only then is the orientation trusted to change. A
  // reading of {0, 0, -2} leaves it as it was, yet still becomes rest_, so real movement reaches
  // the game.
  if (len > 0.7f && len < 1.3f)
    if (auto o = OrientationFromGravity(g); o != DeviceOrientation::Unknown) input_.orientation = o;
  rest_ = g;
}

void SdlInput::Shake() { shakeFramesLeft_ = kShakeFrames; }

// The first notch puts the fingers down; later ones only shift the target, which Update approaches
// step by step. Positive notches spread, negative ones close.
void SdlInput::Pinch(float notches) {
  if (notches == 0) return;
  if (!pinch_.active) {
    pinch_ = {};
    pinch_.active = true;
    pinch_.withMouse = mouseButton_;
    pinch_.separation = pinch_.target = kPinchStart;
    if (pinch_.withMouse) {
      // The mouse's finger is one of the two: the other goes down beside it, on the side with room.
      pinch_.a = 0;
      Vec2 m = MouseCanvas();
      // separation and withMouse must be set before this branch, since PinchFingerB places the
      // partner from them.
      pinch_.centre = m;
      pinch_.b = FreeFinger(false);
      taken_.insert(pinch_.b);
      Submit({OpKind::Down, pinch_.b, PinchFingerB()});
    } else {
      pinch_.centre = kCanvasCentre;
      pinch_.a = FreeFinger(true);
      // Claimed before the next search: with finger 0 in use a is 1, and b would otherwise come
      // out as 1 too.
      taken_.insert(pinch_.a);
      pinch_.b = FreeFinger(false);
      taken_.insert(pinch_.b);
      Submit({OpKind::Down, pinch_.a, kCanvasCentre - Vec2(kPinchStart / 2, 0)});
      Submit({OpKind::Down, pinch_.b, kCanvasCentre + Vec2(kPinchStart / 2, 0)});
    }
  }
  pinch_.target = std::clamp(pinch_.target + notches * kPinchNotch, kPinchMin, kPinchMax);
  // Each notch restarts the hold, so steady scrolling stays one continuous pinch.
  pinch_.holdLeft = kPinchHoldFrames;
}

Vec2 SdlInput::PinchFingerB() const {
  if (!pinch_.withMouse) return kCanvasCentre + Vec2(pinch_.separation / 2, 0);
  Vec2 m = MouseCanvas();
  // With a separation of 500 and the mouse 400 from the right edge, the partner would land 100
  // outside, so it goes to the left.
  float side = m.x + pinch_.separation <= kCanvasWidth ? 1.0f : -1.0f;
  return m + Vec2(side * pinch_.separation, 0);
}

// Lists the positions of fingers with no pointer of their own: pins and pinch fingers, but not the
// one the mouse holds. A finger whose Down is still queued has no live touch and is left out.
std::vector<Vec2> SdlInput::StandInFingers() const {
  std::vector<Vec2> out;
  auto at = [&](int id) {
    if (const Touch* t = input_.FindTouch(id); t && t->phase != TouchPhase::Ended) out.push_back(t->position);
  };
  for (auto& [key, id] : pinnedByKey_) at(id);
  if (pinch_.active) {
    if (!pinch_.withMouse) at(pinch_.a);
    at(pinch_.b);
  }
  return out;
}

void SdlInput::ApplyAcceleration(Vec3g g) {
  input_.acceleration = {g.x, g.y};
  input_.accelerationZ = g.z;
}

void SdlInput::Update() {
  if (pinch_.active) {
    bool wentDown = touchedThisFrame_.count(pinch_.b) > 0;  // the fingers rest for their first frame
    if (pinch_.withMouse && !mouseButton_) {
      // The mouse let go: its pinch partner lifts too.
      Submit({OpKind::Up, pinch_.b, {}});
      pinch_.active = false;
    } else if (wentDown) {
      // nothing: a pinch is measured from where its fingers went down
    } else if (pinch_.separation != pinch_.target) {
      // Limits the change per call in both directions; the last step is just the distance left.
      float step = std::clamp(pinch_.target - pinch_.separation, -kPinchStep, kPinchStep);
      pinch_.separation += step;
      if (!pinch_.withMouse) Submit({OpKind::Move, pinch_.a, kCanvasCentre - Vec2(pinch_.separation / 2, 0)});
      Submit({OpKind::Move, pinch_.b, PinchFingerB()});
    } else if (pinch_.withMouse) {
      // Beside a held mouse finger the partner stays down (it follows the mouse) until the button is let go.
      Submit({OpKind::Move, pinch_.b, PinchFingerB()});
    } else if (--pinch_.holdLeft <= 0) {
      Submit({OpKind::Up, pinch_.a, {}});
      Submit({OpKind::Up, pinch_.b, {}});
      pinch_.active = false;
    }
  }

  if (shakeFramesLeft_ > 0) {
    // Alternating jolts across the axis gravity does not lie on, like a hand shaking the phone.
    float sign = shakeFramesLeft_ % 2 ? 1.0f : -1.0f;
    // Works on a copy so that the jolts do not add up in rest_. Upright, with rest_ at {0, -1, 0},
    // x swings by kShakeG while y stays at -1.
    Vec3g jolt = rest_;
    if (std::fabs(rest_.x) > 0.5f)
      jolt.y += sign * kShakeG;
    else
      jolt.x += sign * kShakeG;
    ApplyAcceleration(jolt);
    --shakeFramesLeft_;
    // The sensor is not read while a simulated shake runs, so a real reading cannot replace the
    // jolt.
    return;
  }
  if (sensor_) {
    float d[3] = {0, 0, 0};
    // Upright, a reading of about +9.8 on y becomes -1 g, which is Portrait. If the read fails,
    // rest_ keeps its last value.
    if (SDL_SensorGetData(sensor_, d, 3) == 0) {
      // SDL reports the reaction to gravity in m/s² (+y up when upright); the game reads gravity in g.
      SensorReading({-d[0] / SDL_STANDARD_GRAVITY, -d[1] / SDL_STANDARD_GRAVITY, -d[2] / SDL_STANDARD_GRAVITY});
    }
  }
  ApplyAcceleration(rest_);
}

}  // namespace qx
