// "Which monkey is sick?": all of them look well. A good shake of the phone makes one of them
// dizzy, and that monkey is the answer; every other monkey is wrong, before and after.
#include "game/levels/level18.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level18::OnStart() {
  for (auto& m : monkeys) {
    Weak<Button> weak = m;
    if (!weak) continue;
    weak->onClick.AddListener(this, [this, weak] {
      if (weak) WrongAnswerAt(wrong, weak->gameObject()->Position(), *gameObject());
    });
  }
  if (Button* sick = monkeySick.Get()) {
    Weak<Button> weak(sick);
    sick->onClick.AddListener(this, [this, weak] {
      if (!weak || !weak->interactable) return;
      weak->interactable = false;
      RightAnswerAt(corr, weak->gameObject()->Position(), *gameObject());
    });
  }
  detector.Init(ReadAcceleration(GetInput()));
}

void Level18::OnUpdate() {
  if (!detector.Sample(ReadAcceleration(GetInput()))) return;
  if (!shaked) {
    shaked = true;
    if (monkeys.size() > 4 && monkeys[4]) monkeys[4]->gameObject()->SetActive(false);
    if (monkeySick) monkeySick->gameObject()->SetActive(true);
  }
  char at[32];
  std::snprintf(at, sizeof at, "%g", GetTime().time);
  Log::Info(std::string("Shake event detected at time ") + at);
}

void Level18::Bind(Binder& b) {
  b.Field("wrong", &Level18::wrong)
      .Field("corr", &Level18::corr)
      .Field("monkeys", &Level18::monkeys)
      .Field("monkeySick", &Level18::monkeySick);
}

QX_COMPONENT(Level18);

}  // namespace qx
