#pragma once
#include "engine/scene/registry.h"

namespace qx {

/// Holds the bridge puzzle (bridge, crack and car, one template) and builds it afresh after
/// every failed crossing.
class Level51 : public Component {
 public:
  TemplateRef itemsPrefab;
  /// The one Level51 of the scene; reads empty once that scene is gone.
  static Weak<Level51> instance;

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
