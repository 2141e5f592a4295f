// "Click on the blue button 6 times": every blue button vanishes after one click, so the six
// clicks need six blue buttons, most of them small and tucked around the screen.
#include "game/levels/level20.h"

#include "engine/scene/engine.h"
#include "game/core/audio_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

namespace {
void Click() {
  if (auto* am = AudioManager::instance.Get()) am->PlaySound(SoundType::buttonClick);
}
}  // namespace

void Level20::BlueClicked(const Weak<Button>& blue) {
  if (!blue || blue->gameObject()->destroyRequested() || count <= 0) return;
  Click();
  --count;
  if (question) question->SetText("Click on the blue button " + std::to_string(count) + " times.");
  Destroy(blue->gameObject());
  if (count == 0) RightAnswerAt(corr, gameObject()->Position(), *gameObject());
}

void Level20::OnStart() {
  for (auto& ref : blueButtons) {
    auto* b = ref.Get();
    if (!b) continue;
    Weak<Button> weak(b);
    b->onClick.AddListener(this, [this, weak] { BlueClicked(weak); });
  }
  if (auto* red = redButton.Get()) red->onClick.AddListener(this, [] { Click(); });
}

void Level20::Bind(Binder& b) {
  b.Field("corr", &Level20::corr)
      .Field("question", &Level20::question)
      .Field("blueButtons", &Level20::blueButtons)
      .Field("redButton", &Level20::redButton);
}

QX_COMPONENT(Level20);

}  // namespace qx
