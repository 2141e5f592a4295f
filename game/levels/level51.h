#pragma once
#include "engine/scene/registry.h"
#include "engine/scene/sole_instance.h"

namespace qx {

/// Holds the bridge puzzle (bridge, crack and car, one template) and builds it afresh after
/// every failed crossing.
class Level51 : public Component {
 public:
  TemplateRef itemsPrefab;
  /// The one Level51 of the scene; reads empty once that scene is gone.
  /// The game's live one.
  static Weak<Level51>& instance(Context& context) { return SoleInstance<Level51>(context); }

  void OnCreate() override;
  void OnStart() override;
  /// Throws the current attempt away and clones a new one.
  void Inst();
  Object* CurrentItems() const { return curItems.Get(); }
  static void Bind(Binder& b);

 private:
  Weak<Object> curItems;
};

}  // namespace qx
