#pragma once
// How the answer markers move: the tick pops in, the cross shakes, both fade out at the end.
#include "engine/scene/registry.h"

namespace qx {

class MarkerMotion : public Component {
 public:
  enum class Style { PopIn, Shake };
  Style style = Style::PopIn;
  float duration = 0.35f;
  void OnStart() override;
  static void Bind(Binder& b);
};

}  // namespace qx

QX_ENUM_NAMES(qx::MarkerMotion::Style, "PopIn", "Shake");
