#pragma once
// Named animation states of one object, made of key frames over time (scene shorthand "animator").
//
// Scene format:
//   "animator": {
//     "defaultState": "Idle",                 // played on the first frame; "" plays nothing
//     "states": {
//       "Idle":  {"loop": true, "ease": "InOutSine", "keys": [
//                  {"t": 0,   "scale": [1, 1]},
//                  {"t": 0.5, "scale": [1.1, 1.1]},
//                  {"t": 1,   "scale": [1, 1]}]},
//       "Break": {"keys": [
//                  {"t": 0,   "sprite": "whole", "rot": 0, "color": "#ffffff"},
//                  {"t": 0.2, "sprite": "broken", "pos": [0, -40], "ease": "OutBack"},
//                  {"t": 0.6, "alpha": 0}]}
//     }
//   }
// A key sets any of: "pos" (anchored position), "rot" (degrees), "scale", "color" (of the
// object's Graphic), "alpha" (of that colour alone, or of the object's CanvasGroup when it has
// one, which fades everything under it), "sprite" (of its Image). Each property is
// a track of its own, made of the keys that set it: between two keys it follows the ease of the
// later key (else the state's "ease", else Linear); sprites step, changing at their key's time.
// Before its first key a track holds the first value, after its last key the last one.
// Properties no key of the state sets are left alone. Keys are sorted by time when loaded.
//
// Play(name) starts a state from its beginning and shows its first frame at once; its time
// runs on scaled game time, stepped after the every-frame callbacks (like a tween started
// there). A one-shot state ends on its last frame and keeps it; a looping one starts again
// after its last key. An unknown name is logged once per animator and ignored. Deactivating
// the object, disabling the animator or destroying it stops the state where it is; the state
// stays the one last played. Activating it again does not resume it.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/tween/ease.h"

namespace qx {

struct AnimationKey {
  float t = 0;
  std::optional<Ease> ease;
  std::optional<Vec2> pos, scale;
  std::optional<float> rot, alpha;
  std::optional<Color> color;
  std::optional<std::string> sprite;
};

struct AnimationState {
  bool loop = false;
  Ease ease = Ease::Linear;
  std::vector<AnimationKey> keys;  ///< sorted by time
  /// Time of the last key.
  float Duration() const { return keys.empty() ? 0 : keys.back().t; }
};

using AnimationStates = std::map<std::string, AnimationState>;

class Animator : public Component {
 public:
  AnimationStates states;
  std::string defaultState;

  static void Bind(Binder& b);

  /// Starts `stateName` from its beginning (also when it is the one playing).
  void Play(const std::string& stateName);
  /// Stops where it is; the state stays the last played one.
  void Stop();
  bool IsPlaying() const { return playing_; }
  /// The state playing or last played; "" before any.
  const std::string& CurrentState() const { return current_; }
  /// Seconds into the current state (within the loop for a looping state).
  float StateTime() const { return time_; }

  void OnStart() override;
  void OnLateUpdate() override;
  double NextDue() const override { return playing_ ? 0 : kNeverDue; }
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

  /// Applies a state's values at `time` to `o` (used by Play and each frame; tests call it).
  static void Sample(const AnimationState& state, float time, Object& o);

 private:
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
  std::set<std::string> reportedUnknown_;
};

template <>
struct FieldCodec<AnimationStates> {
  static void Read(const Json& j, AnimationStates& out, BindContext& ctx);
};

}  // namespace qx
