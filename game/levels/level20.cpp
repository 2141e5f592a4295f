// "Click on the blue button 6 times": every blue button vanishes after one click, so the six
// clicks need six blue buttons, most of them small and tucked around the screen.
#include "game/levels/level20.h"

#include "engine/scene/engine.h"
#include "game/core/audio_manager.h"
#include "game/core/strings.h"
#include "game/levels/answer_markers.h"

namespace qx {

std::string Level20::CountText(int left) const {
  // One left reads "1 time"; none left, the question gives way to the count that was reached.
  if (left <= 0) return Strings::In(context()).Get("lv21_count_done").value_or("Six blue buttons, six clicks!");
  if (left == 1) return Strings::In(context()).Get("lv21_count_one").value_or("Click on the blue button 1 time.");
  return Strings::Format(Strings::In(context()).Get("lv21_count").value_or("Click on the blue button {0} times."),
                         left);
}

void Level20::BlueClicked(const Weak<Button>& blue) {
  if (!blue || blue->gameObject()->destroyRequested() || count <= 0) return;
  PlayClick(*this);
  --count;
  if (question) question->SetText(CountText(count));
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
  if (auto* red = redButton.Get()) red->onClick.AddListener(this, [this] { PlayClick(*this); });
}

void Level20::Bind(Binder& b) {
  b.Field("corr", &Level20::corr)
      .Field("question", &Level20::question)
      .Field("blueButtons", &Level20::blueButtons)
      .Field("redButton", &Level20::redButton);
}

QX_COMPONENT(Level20);

}  // namespace qx
