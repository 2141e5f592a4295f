// "Get the car safely across the bridge!": the bridge has a crack that breaks it under the car.
// A finger held on the crack keeps the bridge together while the car drives over it; every
// broken crossing is followed by a fresh bridge and car.
#include "game/levels/level51.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace qx {

void Level51::OnCreate() {
  if (!instance(context())) instance(context()) = Weak<Level51>(this);
}

void Level51::OnStart() { Inst(); }

void Level51::Inst() {
  if (Object* old = curItems.Get()) Destroy(old);
  Object* clone = engine()->Instantiate(itemsPrefab, &object());
  if (!clone) Log::Error(object().Path() + ": Level51 could not clone itemsPrefab \"" + itemsPrefab.name + "\"");
  curItems = Weak<Object>(clone);
}

void Level51::Bind(Binder& b) { b.Field("itemsPrefab", &Level51::itemsPrefab); }

QX_COMPONENT(Level51);

}  // namespace qx
