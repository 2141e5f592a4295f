#include "engine/scene/component.h"

#include <cstdlib>

#include "engine/core/log.h"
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
  // Before creation or under an inactive object only the flag changes; the engine raises OnEnable
  // when the object becomes active.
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

Engine* Component::engine() const { return object_ ? object_->engine() : nullptr; }

static Engine& TreeEngine(const Component& c) {
  Engine* e = c.engine();
  if (!e) {
    // Components run only inside a tree; reaching here is a fault in the engine or a test.
    Log::Error("component \"" + c.TypeName() + "\" asked for its game outside any engine's tree");
    std::abort();
  }
  return *e;
}

Context& Component::context() const { return TreeEngine(*this).context(); }
const Input& Component::GetInput() const { return TreeEngine(*this).input; }
const Time& Component::GetTime() const { return TreeEngine(*this).time; }
Random& Component::random() const { return context().random(); }

SequenceHandle Component::StartSequence(TimedSequence seq) {
  auto* e = engine();
  if (!e || !isActiveAndEnabled()) return {};
  return SequenceHandle(e->sequences().Start(std::move(seq), this, static_cast<const void*>(this)));
}

void Component::StopAllSequences() {
  if (auto* e = engine()) e->sequences().StopOwner(this);
}

}  // namespace qx
