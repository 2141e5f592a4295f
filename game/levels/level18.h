/*
 * The first detected shake hides monkeys[4], if there is one, and shows monkeySick, whose button
 * gives the right answer once.
 */
#pragma once
#include <vector>

#include "engine/ui/button.h"
#include "game/levels/shake_detector.h"

namespace qx {

class Level18 : public Component {
 public:
  TemplateRef wrong, corr;
  std::vector<Weak<Button>> monkeys;
  Weak<Button> monkeySick;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

  bool shaked = false;

 private:
  ShakeDetector detector{1.0f / 60.0f, 5.0f, 3.0f};
};

}  // namespace qx
