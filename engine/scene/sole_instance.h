#pragma once
// The one live component of a type in a running game (a manager that outlives scenes, a panel the
// bars open), kept in the game's context rather than in a static, so two games never share it.
#include "engine/core/context.h"
#include "engine/core/handle.h"

namespace qx {

template <class T>
struct SoleInstanceSlot {
  Weak<T> live;
};

/// The game's live T (empty while none is registered or once it is gone).
template <class T>
Weak<T>& SoleInstance(Context& context) {
  return context.Part<SoleInstanceSlot<T>>().live;
}

}  // namespace qx
