// "Light up all the lamps": the switches are wired so that the three lamps are never lit
// together. The way out is to drag the third lamp off its panel and light the two that are left.
#include "game/levels/level27.h"

#include "engine/tween/object_tweens.h"
#include "game/core/audio_manager.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {

// Runs a puzzle of three lamps and four switches, won once the first two lamps are lit and the
// third has been dragged off its panel. Clicks change the lamp states and sprites through SetLamp,
// while OnUpdate polls for the win. Level27_lamba3 watches the third lamp's position and reports
// its departure through lamba3Moved.
void Level27::SetLamp(int lamp, bool on) {
  Weak<Image>& img = lamp == 1 ? lamba1 : lamp == 2 ? lamba2 : lamba3;
  (lamp == 1 ? lamba1State : lamp == 2 ? lamba2State : lamba3State) = on;
  if (img) img->SetSprite(on ? lambaOn.name : lambaOff.name);
}

void Level27::ToggleSwitch(Weak<Button>& btn, bool& state) {
  state = !state;
  if (!btn) return;
  if (auto* img = btn->object().GetComponent<Image>()) img->SetSprite(state ? btnOn.name : btnOff.name);
}

// Lamp 3 is put out after the toggle, since the test needs lamp 1's new state.
void Level27::Click1() {
  SetLamp(1, !lamba1State);
  ToggleSwitch(btn1, btn1On);
  if (lamba1State && lamba2State) SetLamp(3, false);
}

void Level27::Click2() {
  SetLamp(1, !lamba1State);
  SetLamp(2, !lamba2State);
  // Unlike switches 1 and 3, this puts lamp 3 out even when lamps 1 and 2 don't both end up lit.
  if (lamba3State) SetLamp(3, false);
  ToggleSwitch(btn2, btn2On);
}

void Level27::Click3() {
  SetLamp(2, !lamba2State);
  ToggleSwitch(btn3, btn3On);
  if (lamba1State && lamba2State) SetLamp(3, false);
}

// Follows the switch's own state, not the lamps': the first press lights 1 and 2 and darkens 3,
// the second does the reverse. No other handler lights lamp 3, so all three are never lit
// together.
void Level27::Click4() {
  bool b = btn4On;
  SetLamp(1, !b);
  SetLamp(2, !b);
  SetLamp(3, b);
  ToggleSwitch(btn4, btn4On);
}

void Level27::OnStart() {
  std::pair<Weak<Button>*, void (Level27::*)()> wiring[] = {
      {&btn1, &Level27::Click1}, {&btn2, &Level27::Click2}, {&btn3, &Level27::Click3}, {&btn4, &Level27::Click4}};
  for (auto [btn, click] : wiring)
    if (auto* b = btn->Get())
      b->onClick.AddListener(this, [this, click = click] {
        if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
        (this->*click)();
      });
}

void Level27::OnUpdate() {
  // Lamp 3's own state doesn't matter here, and the lamps may be lit before or after it is moved.
  if (over || !lamba1State || !lamba2State || !lamba3Moved) return;
  over = true;
  for (auto* btn : {&btn1, &btn2, &btn3, &btn4})
    if (*btn) (*btn)->interactable = false;
  RightAnswerAt(object().Position(), object());
}

void Level27::Bind(Binder& b) {
  b.Field("btn1", &Level27::btn1)
      .Field("btn2", &Level27::btn2)
      .Field("btn3", &Level27::btn3)
      .Field("btn4", &Level27::btn4)
      .Field("btnOn", &Level27::btnOn)
      .Field("btnOff", &Level27::btnOff)
      .Field("lamba1", &Level27::lamba1)
      .Field("lamba2", &Level27::lamba2)
      .Field("lamba3", &Level27::lamba3)
      .Field("lambaOn", &Level27::lambaOn)
      .Field("lambaOff", &Level27::lambaOff)
      .Field("lamba3Moved", &Level27::lamba3Moved);
}

void Level27_lamba3::OnStart() {
  rt = Weak<Object>(&object());
  parent = Weak<Object>(object().Parent());
}

void Level27_lamba3::OnUpdate() {
  if (moved || !rt || !parent) return;
  Vec2 p = rt->rect.anchoredPosition;
  Vec2 half = parent->Size() * 0.5f;
  Vec2 dir;
  // Sideways is tested first: on a 600 by 400 panel, a lamp at (310, 210) leaves to the right, not
  // upwards.
  if (p.x >= half.x)
    dir = {1, 0};
  else if (p.x <= -half.x)
    dir = {-1, 0};
  else if (p.y >= half.y)
    dir = {0, 1};
  else if (p.y <= -half.y)
    dir = {0, -1};
  else
    return;
  // The drag ends first, so it can't pull against the tween.
  if (auto* drag = object().GetComponent<DraggableItem>()) drag->SetEnabled(false);
  DOAnchorPos(&object(), dir * 500.0f, 150)->SetRelative().SetSpeedBased();
  moved = true;
  if (Level27) Level27->lamba3Moved = true;
}

void Level27_lamba3::Bind(Binder& b) { b.Field("Level27", &Level27_lamba3::Level27); }

QX_COMPONENT(Level27);
QX_COMPONENT(Level27_lamba3);

}  // namespace qx
