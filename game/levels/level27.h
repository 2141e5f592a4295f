#pragma once
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace qx {

/// Four switches wired across three lamps: no switch pattern lights all three.
class Level27 : public Component {
 public:
  Weak<Button> btn1, btn2, btn3, btn4;
  SpriteRef btnOn, btnOff;
  Weak<Image> lamba1, lamba2, lamba3;
  SpriteRef lambaOn, lambaOff;
  bool lamba3Moved = false;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

  bool LampOn(int lamp) const { return lamp == 1 ? lamba1State : lamp == 2 ? lamba2State : lamba3State; }

 private:
  void SetLamp(int lamp, bool on);
  void ToggleSwitch(Weak<Button>& btn, bool& state);
  void Click1();
  void Click2();
  void Click3();
  void Click4();

  bool lamba1State = false, lamba2State = false, lamba3State = false;
  bool btn1On = false, btn2On = false, btn3On = false, btn4On = false;
  bool over = false;
};

/// The third lamp: dragged past the edge of its panel, it flies away and leaves the panel.
class Level27_lamba3 : public Component {
 public:
  Weak<qx::Level27> Level27;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

 private:
  Weak<Object> parent, rt;
  bool moved = false;
};

}  // namespace qx
