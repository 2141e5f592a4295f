/*
 * Plays key-framed states on an object and reads them from scene JSON. Loading goes through
 * ReadState and ReadKey and leaves each state's keys sorted by time; the track lookups and
 * Duration depend on that order. Play selects a state, rewinds the clock and samples time 0, then
 * OnLateUpdate moves the clock and samples again while playing_ is set. Sample is static and works
 * only from the state, time and object it is given.
 */
#include "engine/tween/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace qx {

QX_COMPONENT(Animator);

void Animator::Bind(Binder& b) {
  b.Field("states", &Animator::states).Field("defaultState", &Animator::defaultState).Method("Play", &Animator::Play);
}

namespace {

Vec2 Mix(Vec2 a, Vec2 b, float p) { return Vec2::Lerp(a, b, p); }
float Mix(float a, float b, float p) { return a + (b - a) * p; }
Color Mix(Color a, Color b, float p) { return Color::Lerp(a, b, p); }

// The value of one track at `time`: the keys that set `field`, eased between the two around it.
template <class T>
std::optional<T> TrackValue(const AnimationState& s, float time, std::optional<T> AnimationKey::*field) {
  // The scan ends with before as the last key at or before time and after as the first one beyond
  // it. Where two keys share a time, the later in the list wins: with 1 at t 0, 2 at t 0.5 and 5
  // at t 0.5, the value nears 2, then jumps to 5.
  const AnimationKey *before = nullptr, *after = nullptr;
  for (auto& k : s.keys) {
    if (!(k.*field)) continue;
    if (k.t <= time) {
      before = &k;
    } else {
      after = &k;
      break;
    }
  }
  if (!before && !after) return std::nullopt;
  if (!before) return *(after->*field);
  if (!after || after->t <= before->t) return *(before->*field);
  // For keys 10 at t 0.2 and 20 at t 0.6, time 0.3 gives 0.25, so a Linear ease yields 12.5.
  float p = ApplyEase(after->ease.value_or(s.ease), (time - before->t) / (after->t - before->t));
  return Mix(*(before->*field), *(after->*field), p);
}

// Sprites step: the last key at or before `time`, else the first.
const std::string* SpriteAt(const AnimationState& s, float time) {
  const std::string* out = nullptr;
  for (auto& k : s.keys) {
    if (!k.sprite) continue;
    // The !out case takes the first sprite key even when it lies ahead of time. With sprites at
    // 0.2 and 0.6, times 0.1 and 0.5 both give the first.
    if (k.t <= time || !out) out = &*k.sprite;
    if (k.t > time) break;
  }
  return out;
}

}  // namespace

void Animator::Sample(const AnimationState& s, float time, Object& o) {
  if (auto v = TrackValue(s, time, &AnimationKey::pos)) o.rect.anchoredPosition = *v;
  if (auto v = TrackValue(s, time, &AnimationKey::rot)) o.localRotation = *v;
  if (auto v = TrackValue(s, time, &AnimationKey::scale)) o.localScale = *v;
  auto color = TrackValue(s, time, &AnimationKey::color);
  auto alpha = TrackValue(s, time, &AnimationKey::alpha);
  auto* group = alpha ? o.GetComponent<CanvasGroup>() : nullptr;
  if (group) group->alpha = *alpha;
  if (color || (alpha && !group))
    if (auto* g = o.GetComponent<Graphic>()) {
      // The whole colour goes in first because it carries its own alpha; a keyed alpha then
      // overrides just that channel, unless a group has taken it.
      if (color) g->color = *color;
      if (alpha && !group) g->color.a = *alpha;
    }
  if (auto* name = SpriteAt(s, time))
    if (auto* img = o.GetComponent<Image>(); img && img->sprite.name != *name) img->SetSprite(*name);
}

void Animator::Play(const std::string& stateName) {
  auto it = states.find(stateName);
  if (it == states.end()) {
    if (reportedUnknown_.insert(stateName).second)
      Log::Warn("animator on \"" + (gameObject() ? object().Path() : std::string("?")) + "\" has no state \"" +
                stateName + "\"");
    return;
  }
  current_ = stateName;
  time_ = 0;
  // A state whose keys all sit at time 0 has no length, so it is applied once below and not marked
  // as playing. An inactive or disabled animator also shows the first frame, but its clock stays
  // off.
  playing_ = isActiveAndEnabled() && it->second.Duration() > 0;
  if (gameObject()) Sample(it->second, 0, object());
}

void Animator::Stop() { playing_ = false; }

void Animator::OnStart() {
  // A Play made before OnStart has already filled current_, so the default does not replace it.
  if (!defaultState.empty() && current_.empty()) Play(defaultState);
}

void Animator::OnLateUpdate() {
  if (!playing_) return;
  auto* e = engine();
  // Looking the state up by name each frame means that refilling the public states map during play
  // leaves no dangling iterator here.
  auto it = states.find(current_);
  if (!e || it == states.end()) return;
  const AnimationState& state = it->second;
  float duration = state.Duration();
  time_ += e->time.deltaTime;
  if (time_ >= duration) {
    if (state.loop) {
      // The excess carries into the next loop, so the period does not drift with frame length:
      // duration 1, time 0.95 and a step of 0.1 give 0.05.
      time_ = std::fmod(time_, duration);
    } else {
      time_ = duration;
      playing_ = false;
    }
  }
  Sample(state, time_, object());
}

// --- scene format ---

namespace {

void ReadKey(const Json& j, AnimationKey& k, BindContext& ctx) {
  if (!j.is_object()) ctx.Fail("a key is an object {\"t\": seconds, ...}, got " + j.dump().substr(0, 60));
  // The path is extended for each property so that an error names the exact spot, such as one
  // ending in Idle.keys[1].pos, and is put back for the caller at the end.
  std::string field = ctx.field;
  for (auto& [name, v] : j.items()) {
    ctx.field = field + "." + name;
    if (name == "t") {
      FieldCodec<float>::Read(v, k.t, ctx);
      if (!std::isfinite(k.t) || k.t < 0) ctx.Fail("a key's time must be 0 or more seconds");
    } else if (name == "ease") {
      Ease e;
      if (!v.is_string() || !ParseEase(v.get<std::string>(), e)) ctx.Fail("unknown ease " + v.dump());
      k.ease = e;
    } else if (name == "pos" || name == "scale") {
      Vec2 p;
      FieldCodec<Vec2>::Read(v, p, ctx);
      (name == "pos" ? k.pos : k.scale) = p;
    } else if (name == "rot" || name == "alpha") {
      float f = 0;
      FieldCodec<float>::Read(v, f, ctx);
      (name == "rot" ? k.rot : k.alpha) = f;
    } else if (name == "color") {
      Color c;
      FieldCodec<Color>::Read(v, c, ctx);
      k.color = c;
    } else if (name == "sprite") {
      SpriteRef s;
      FieldCodec<SpriteRef>::Read(v, s, ctx);
      k.sprite = s.name;
    } else if (name != "comment") {
      ctx.Fail("unknown key property (one of: t, ease, pos, rot, scale, color, alpha, sprite)");
    }
  }
  ctx.field = field;
}

void ReadState(const Json& j, AnimationState& s, BindContext& ctx) {
  if (!j.is_object()) ctx.Fail("a state is an object {\"loop\", \"ease\", \"keys\"}, got " + j.dump().substr(0, 60));
  std::string field = ctx.field;
  for (auto& [name, v] : j.items()) {
    ctx.field = field + "." + name;
    if (name == "loop") {
      FieldCodec<bool>::Read(v, s.loop, ctx);
    } else if (name == "ease") {
      if (!v.is_string() || !ParseEase(v.get<std::string>(), s.ease)) ctx.Fail("unknown ease " + v.dump());
    } else if (name == "keys") {
      if (!v.is_array() || v.empty()) ctx.Fail("expected a non-empty array of keys");
      s.keys.resize(v.size());
      for (size_t i = 0; i < v.size(); ++i) {
        ctx.field = field + ".keys[" + std::to_string(i) + "]";
        ReadKey(v[i], s.keys[i], ctx);
      }
    } else if (name != "comment") {
      ctx.Fail("unknown state property (one of: loop, ease, keys)");
    }
  }
  ctx.field = field;
  if (s.keys.empty()) ctx.Fail("a state needs \"keys\"");
  // The sort is stable so that keys with equal times keep their file order, which decides the
  // winner in TrackValue and SpriteAt.
  std::stable_sort(s.keys.begin(), s.keys.end(), [](auto& a, auto& b) { return a.t < b.t; });
}

}  // namespace

void FieldCodec<AnimationStates>::Read(const Json& j, AnimationStates& out, BindContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected an object of named states, got " + j.dump().substr(0, 60));
  // Clearing first makes a repeated read replace the old states instead of merging with them.
  out.clear();
  std::string field = ctx.field;
  for (auto& [name, v] : j.items()) {
    ctx.field = field + "." + name;
    ReadState(v, out[name], ctx);
  }
  ctx.field = field;
}

}  // namespace qx
