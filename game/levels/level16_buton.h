#pragma once
#include "engine/ui/button.h"

namespace qx {

/// Sits on the hidden button itself: pressing it is the answer.
class Level16_Buton : public Component {
 public:
  /// Where the tick appears.
  Weak<Object> parent;
  /// The cover over the button, gone once it is pressed.
  Weak<Object> cizt;
  TemplateRef corr;

  void OnStart() override;
  static void Bind(Binder& b);
};

}  // namespace qx
