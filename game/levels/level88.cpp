// "Tap the button 100 times!": a hundred taps do pass, counted down under the sign, but the last
// zero of the 100 is loose. Drag it away and the sign reads 1: the next tap is enough.
#include "game/levels/level88.h"

#include <algorithm>
#include <string>

#include "game/core/audio_manager.h"
#include "game/core/strings.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level88::OnStart() {
  for (auto& d : digits) homeX_.push_back(d ? d->gameObject()->rect.anchoredPosition.x : 0);
  if (DraggableItem* z = zero.Get())
    z->DragStartedEvent.AddListener(this, [this] {
      if (clicksLeft_ > 1) clicksLeft_ = 1;
      zeroTaken_ = true;
      ShowLeft();
    });
  if (Button* b = btn.Get())
    b->onClick.AddListener(this, [this] {
      if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
      // Taps after the pass go on counting below zero and do nothing.
      const bool last = clicksLeft_-- == 1;
      ShowLeft();
      if (!last) return;
      RightAnswerInside(*gameObject());
    });
  ShowLeft();
}

void Level88::ShowLeft() {
  const int left = std::max(clicksLeft_, 0);
  if (caption) {
    const char* key = left == 1 ? "lv77_taps_one" : "lv77_taps";
    caption->SetText(
        Strings::Format(Strings::In(context()).Get(key).value_or(left == 1 ? "{0} tap left" : "{0} taps left"), left));
  }
  // The sign keeps its 100, loose zero and all, until the zero is taken; then the figures it
  // still has read what is left, centred.
  if (!zeroTaken_) return;
  const std::string figures = std::to_string(left);
  const size_t shown = std::min(figures.size(), digits.size());
  const size_t blank = digits.size() - shown;
  float centre = 0;
  for (size_t i = blank; i < digits.size(); ++i) centre += homeX_[i];
  centre /= float(std::max<size_t>(shown, 1));
  for (size_t i = 0; i < digits.size(); ++i) {
    Text* slot = digits[i].Get();
    if (!slot) continue;
    slot->SetText(i < blank ? "" : std::string(1, figures[figures.size() - shown + (i - blank)]));
    slot->gameObject()->rect.anchoredPosition.x = homeX_[i] - centre;
  }
}

void Level88::Bind(Binder& b) {
  b.Field("btn", &Level88::btn)
      .Field("zero", &Level88::zero)
      .Field("digits", &Level88::digits)
      .Field("caption", &Level88::caption);
}

QX_COMPONENT(Level88);

}  // namespace qx
