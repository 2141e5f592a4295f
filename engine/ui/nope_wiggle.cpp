#include "engine/ui/nope_wiggle.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer.h"

namespace qx {

namespace {

constexpr float kPi = 3.14159265f;

// `a` and its ancestors, root first.
std::vector<const Object*> Lineage(const Object* a) {
  std::vector<const Object*> out;
  for (; a; a = a->Parent()) out.push_back(a);
  std::reverse(out.begin(), out.end());
  return out;
}

bool TakesTouches(const Object* o) {
  for (auto& c : o->Components())
    if (dynamic_cast<const PointerHandler*>(c.get())) return true;
  return false;
}

// Whether `hit` takes the touch from `self`: drawn over it (the tree is drawn depth first, later
// siblings over earlier ones, persistent objects over the scene), or a part of it with a touch
// answer of its own (a button on the picture).
bool Covers(const Object* hit, const Object* self) {
  if (hit == self || self->IsChildOf(hit)) return false;
  if (hit->IsChildOf(self)) return TakesTouches(hit);
  auto h = Lineage(hit), s = Lineage(self);
  if (h.front() != s.front()) return h.front() == &self->engine()->PersistentRoot();
  size_t i = 0;
  while (i < h.size() && i < s.size() && h[i] == s[i]) ++i;
  return h[i]->SiblingIndex() > s[i]->SiblingIndex();
}

}  // namespace

bool NopeWiggle::TouchReaches(Vec2 world) const {
  const Object& o = object();
  if (!o.ContainsWorldPoint(world)) return false;
  // Only the topmost hit matters: one below us or a plain part of us leaves the touch to us.
  Object* top = EventSystem::Raycast(*engine(), world);
  return !top || !Covers(top, &o);
}

void NopeWiggle::WatchTaps() {
  const Input& in = GetInput();
  for (const Touch& t : in.touches) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == t.fingerId; });
    // A press and release within one frame never shows as Began.
    bool began = t.phase == TouchPhase::Began ||
                 (t.phase == TouchPhase::Ended && it == presses_.end() && t.fingerId == 0 && in.mouseDown);
    if (began) {
      if (it != presses_.end()) presses_.erase(it);
      if (TouchReaches(t.position)) presses_.push_back({t.fingerId, t.position, false});
      it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == t.fingerId; });
    }
    if (it == presses_.end()) continue;
    if ((t.position - it->at).Length() > EventSystem::kDragThreshold) it->moved = true;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      bool tapped = t.phase == TouchPhase::Ended && !it->moved && object().ContainsWorldPoint(t.position);
      presses_.erase(it);
      if (tapped) Play();
    }
  }
  // A finger that vanished without an end (scene input reset) is forgotten.
  std::erase_if(presses_, [&](const Press& p) { return !in.FindTouch(p.finger); });
}

void NopeWiggle::Play() {
  Object& o = object();
  if (!playing()) {
    restRotation_ = o.localRotation;
    restScale_ = o.localScale;
  }
  t_ = 0;
  ++count_;
  Log::Info("nope: " + o.Path());
  if (!sound.empty()) Audio::In(context()).Play(sound.name, PlayParams{.volume = volume});
}

bool NopeWiggle::PlayOn(Object* o) {
  auto* n = o ? o->GetComponent<NopeWiggle>() : nullptr;
  if (!n || !n->enabled() || !o->activeInHierarchy()) return false;
  n->Play();
  return true;
}

void NopeWiggle::OnUpdate() {
  if (onTap) WatchTaps();
  if (!playing()) return;
  t_ += GetTime().deltaTime;
  float k = std::clamp(t_ / std::max(duration, 0.01f), 0.f, 1.f);
  if (k >= 1) {
    Rest();
    return;
  }
  float fade = 1 - k;
  Object& o = object();
  if (style == Style::Wiggle) {
    // Three shakes of the head, dying away.
    o.localRotation = restRotation_ + 9.f * strength * std::sin(k * 6 * kPi) * fade;
  } else {
    // Squashed flat, then bouncing back twice.
    float s = 0.14f * strength * std::sin(k * 4 * kPi) * fade;
    o.localScale = {restScale_.x * (1 + s), restScale_.y * (1 - s)};
  }
}

void NopeWiggle::Rest() {
  if (!playing()) return;
  object().localRotation = restRotation_;
  object().localScale = restScale_;
  t_ = -1;
}

void NopeWiggle::OnDisable() {
  Rest();
  presses_.clear();
}

void NopeWiggle::Bind(Binder& b) {
  b.Field("style", &NopeWiggle::style)
      .Field("onTap", &NopeWiggle::onTap)
      .Field("sound", &NopeWiggle::sound)
      .Field("volume", &NopeWiggle::volume)
      .Field("duration", &NopeWiggle::duration)
      .Field("strength", &NopeWiggle::strength);
}

QX_COMPONENT(NopeWiggle);

}  // namespace qx
