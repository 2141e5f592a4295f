#pragma once
// Stands in for a level that is not built yet: shows its title and question, says so, and lets
// the player pass it so the whole list can be walked.
#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace qx {

class PlaceholderLevel : public Component {
 public:
  Weak<Button> passButton;
  void OnStart() override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
