#pragma once
// A group setting over a panel and everything under it: fade, disable its buttons, let pointers
// through.
#include "engine/scene/component.h"

namespace qx {

class Binder;

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// Buttons under the group are interactable only when this is on.
  bool interactable = true;
  /// When off, nothing under the group catches pointers.
  bool blocksRaycasts = true;
  /// The groups above this one have no say over its subtree.
  bool ignoreParentGroups = false;

  static void Bind(Binder& b);

  /// Product of the alphas of the enabled groups on `o` and its ancestors.
  static float GroupAlpha(const Object& o);
  static bool GroupInteractable(const Object& o);
  static bool GroupBlocksRaycasts(const Object& o);
};

}  // namespace qx
