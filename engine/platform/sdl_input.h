#pragma once
// SDL events → the engine's Input: the mouse as finger 0, real touches, the back key, the
// accelerometer, and the desktop stand-ins for what a desktop lacks (pinned extra fingers,
// pinch, shake, device orientations).
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/input.h"

namespace qx {

/// The accelerometer reading (in g, x y z) of a device held still in an orientation.
struct Vec3g {
  float x = 0, y = -1, z = 0;
  bool operator==(const Vec3g&) const = default;
};
Vec3g RestAcceleration(DeviceOrientation orientation);
/// The orientation a gravity vector points to (the dominant axis), Unknown when none dominates.
DeviceOrientation OrientationFromGravity(Vec3g g);

class SdlInput {
 public:
  static constexpr int kShakeFrames = 6;      ///< frames a shake jolt lasts
  static constexpr float kShakeG = 4;         ///< its strength in g
  static constexpr float kPinchStep = 30;     ///< canvas units the pinch fingers move apart per frame
  static constexpr float kPinchNotch = 150;   ///< separation change per wheel notch or +/- press
  static constexpr int kPinchHoldFrames = 6;  ///< frames the pinch fingers stay after reaching their spread

  explicit SdlInput(Input& input);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  /// The window's size in the units SDL reports mouse positions in.
  void SetWindowSize(int width, int height) { box_ = Letterbox::Fit(width, height); }
  const Letterbox& letterbox() const { return box_; }

  /// Start of a frame's feed: replays pointer changes held back from the last frame.
  void BeginFrame();
  /// Feeds one event. Window, quit and display events are the app's and ignored here.
  void HandleEvent(const SDL_Event& event);
  /// After the frame's events: advances shake and pinch, reads the real accelerometer.
  void Update();

  /// Opens the first accelerometer SDL reports (phones); false when there is none.
  bool OpenAccelerometer();
  bool HasAccelerometer() const { return sensor_ != nullptr; }
  /// True once after F1 was pressed.
  bool TakeHelpToggle() { return std::exchange(helpToggled_, false); }
  void SetOrientation(DeviceOrientation orientation);
  /// A reading of a real motion sensor, gravity in g: it holds until the next reading, and one
  /// near 1 g also sets the orientation it points to.
  void SensorReading(Vec3g g);
  void Shake();
  /// Starts or extends a pinch: positive notches move the two fingers apart. While the mouse
  /// button holds finger 0, the pinch is finger 0 and one more finger beside it (two touches, as
  /// a drag-and-pinch needs); otherwise two fingers around the canvas centre.
  void Pinch(float notches);
  /// Where the fingers that keys and the wheel hold down rest (pinned and pinching), in canvas units.
  std::vector<Vec2> StandInFingers() const;
  /// Something moves by itself over the coming frames: a shake, a pinch, pointer changes held
  /// back to the next frame, or a real motion sensor that is read each frame.
  bool Busy() const { return !pending_.empty() || pinch_.active || shakeFramesLeft_ > 0 || sensor_; }

 private:
  enum class OpKind { Down, Move, Up };
  struct Op {
    OpKind kind;
    int finger;
    Vec2 pos;
  };
  void Submit(const Op& op);
  void Apply(const Op& op);
  int FreeFinger(bool allowPrimary) const;
  bool FingerTaken(int finger) const;
  void KeyDown(const SDL_KeyboardEvent& key);
  void KeyUp(const SDL_KeyboardEvent& key);
  void PinKey(SDL_Keycode key, int preferredFinger);
  void UnpinKey(SDL_Keycode key);
  void ApplyAcceleration(Vec3g g);
  Vec2 PinchFingerB() const;
  Vec2 MouseCanvas() const { return box_.WindowToCanvas(mouseWindow_); }

  Input& input_;
  Letterbox box_ = Letterbox::Fit(int(kCanvasWidth), int(kCanvasHeight));
  Vec2 mouseWindow_;
  bool mouseButton_ = false;  // the left button holds finger 0
  std::set<int> taken_;       // finger ids this mapper has down (or held back going down)
  std::set<int> touchedThisFrame_;
  std::set<int> heldBack_;
  std::deque<Op> pending_;
  std::map<std::pair<int64_t, int64_t>, int> touchFingers_;  // (touch device, SDL finger) → finger id
  std::map<SDL_Keycode, int> pinnedByKey_;                   // key → pinned finger id
  bool orientationArmed_ = false;                            // 'O' waits for a digit
  bool helpToggled_ = false;
  Vec3g rest_;
  int shakeFramesLeft_ = 0;
  struct PinchState {
    bool active = false;
    int a = -1, b = -1;
    bool withMouse = false;  // a is finger 0, held by the mouse; only b is the pinch's own
    Vec2 centre;
    float separation = 0, target = 0;
    int holdLeft = 0;
  } pinch_;
  SDL_Sensor* sensor_ = nullptr;
};

}  // namespace qx
