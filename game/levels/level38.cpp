// "Press the green buttons to start the engine!": the two greens must go down together. A green
// pressed alone for a quarter of a second is wrong (a second finger may still come), the red
// button always is.
#include "game/levels/level38.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level38::OnStart() {
  if (!btn1 || !btn2 || !btn3) {
    Log::Error(object().Path() + ": Level38 needs btn1, btn2 and btn3 (ButtonExtended)");
    return;
  }
  for (auto* b : {btn1.Get(), btn2.Get()}) {
    Weak<Object> sender(b->gameObject());
    b->onPress.AddListener(this, [this, sender] {
      if (sender) press(sender.Get());
    });
    b->onRelease.AddListener(this, [this] { release(); });
  }
  Weak<Object> red(btn3->gameObject());
  btn3->onPress.AddListener(this, [this, red] {
    if (red) WrongAnswerAt(red->Position(), object());
  });
}

void Level38::press(Object* sender) {
  if (gameOver) return;
  int p = presses++;
  const TemplateRef* right = CorrectMarker(object());
  if (!right) return;
  if (p == 1) {
    gameOver = true;
    // Each tick stands under its green, below the dashboard and clear of the bottom bar.
    auto at = [this](const Weak<ButtonExtended>& b) {
      return (b ? b->gameObject()->Position() : object().Position()) - Vec2{0, 320};
    };
    RightAnswerAt(*right, at(btn1), object());
    for (auto* a : {car.Get(), exhaust.Get()})
      if (a) a->Play("Vroom");
    // A tick on each green; only the first one passes the level.
    engine()->Instantiate(*right, at(btn2), 0, &object());
    return;
  }
  Weak<Object> pressed(sender);
  ExtensionMethods::WaitAndDo(this, 0.25f, [this, pressed] {
    if (gameOver || !GameRuns(*this) || !pressed) return;
    WrongAnswerAt(pressed->Position(), object());
  });
}

void Level38::release() { --presses; }

void Level38::Bind(Binder& b) {
  b.Field("btn1", &Level38::btn1)
      .Field("btn2", &Level38::btn2)
      .Field("btn3", &Level38::btn3)
      .Field("car", &Level38::car)
      .Field("exhaust", &Level38::exhaust);
}

QX_COMPONENT(Level38);

}  // namespace qx
