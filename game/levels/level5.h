#pragma once
#include "engine/ui/button.h"

namespace qx {

class Level5 : public Component {
 public:
  TemplateRef wrongPrefab, correctPrefab;
  /// Why the moon is right; shown 1 s after the right tap, for the marker's last 2 s.
  Weak<Object> explainer;
  Weak<Button> sun, cloud, ay;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
