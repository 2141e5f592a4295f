// "Tap the button 100 times!": a hundred taps do pass, but the last zero of the 100 is loose.
// Drag it away and the sign has lost a figure: the next tap is enough.
#include "game/levels/level88.h"

#include <algorithm>
#include <string>

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/strings.h"
#include "game/levels/answer_markers.h"

namespace qx {

namespace {
Text* ZeroText(const Weak<DraggableItem>& zero) { return zero ? zero->gameObject()->GetComponent<Text>() : nullptr; }
}  // namespace

void Level88::OnStart() {
  for (auto& d : digits) homeX_.push_back(d ? d->gameObject()->rect.anchoredPosition.x : 0);
  if (Text* z = ZeroText(zero)) homeX_.push_back(z->gameObject()->rect.anchoredPosition.x);
  if (DraggableItem* z = zero.Get())
    z->DragStartedEvent.AddListener(this, [this] {
      if (clicksLeft_ > 1) clicksLeft_ = 1;
      zeroTaken_ = true;
      ShowLeft();
    });
  if (Button* b = btn.Get())
    b->onClick.AddListener(this, [this] {
      if (auto* am = AudioManager::instance.Get()) am->PlaySound(SoundType::buttonClick);
      // Taps after the pass go on counting below zero and do nothing.
      const bool last = clicksLeft_-- == 1;
      ShowLeft();
      if (!last) return;
      if (auto* gm = GameManager::instance.Get()) RightAnswerInside(gm->correctPrefab, *gameObject());
    });
  ShowLeft();
}

void Level88::ShowLeft() {
  std::vector<Text*> slots;
  for (auto& d : digits) slots.push_back(d.Get());
  // Once taken, the zero is no figure of the sign any more: it lies where the player left it.
  if (!zeroTaken_) slots.push_back(ZeroText(zero));
  const std::string left = std::to_string(std::max(clicksLeft_, 0));
  const size_t shown = std::min(left.size(), slots.size());
  const size_t blank = slots.size() - shown;
  float centre = 0;
  for (size_t i = blank; i < slots.size(); ++i) centre += homeX_[i];
  centre /= float(std::max<size_t>(shown, 1));
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) continue;
    slots[i]->SetText(i < blank ? "" : std::string(1, left[left.size() - shown + (i - blank)]));
    slots[i]->gameObject()->rect.anchoredPosition.x = homeX_[i] - centre;
  }
  if (caption) {
    const bool one = clicksLeft_ == 1;
    caption->SetText(Strings::Get(one ? "lv77_taps_one" : "lv77_taps").value_or(one ? "tap left" : "taps left"));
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
