#include "engine/scene/component.h"

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"

namespace qx {

const std::string& Component::TypeName() const {
  static const std::string none;
  return type_ ? type_->name : none;
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!object_ || !created_ || !object_->activeInHierarchy() || destroyed_) return;
  if (on) {
    OnEnable();
  } else {
    StopAllSequences();
    OnDisable();
  }
}

double Component::NextDue() const {
  // A type the registry does not know may poll anything: it keeps the frames coming.
  return type_ && !type_->stepsEveryFrame ? kNeverDue : 0;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

SequenceHandle Component::StartSequence(TimedSequence seq) {
  auto* e = Engine::Current();
  if (!e || !isActiveAndEnabled()) return {};
  return SequenceHandle(e->sequences().Start(std::move(seq), this, static_cast<const void*>(this)));
}

void Component::StopAllSequences() {
  if (auto* e = Engine::Current()) e->sequences().StopOwner(this);
}

}  // namespace qx
