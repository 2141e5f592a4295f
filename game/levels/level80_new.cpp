// Fifteen matchsticks make seven little triangles; take exactly six away so that what is left
// is the big triangle of the small picture. Every take counts: six wrong ones put all back.
#include "game/levels/level80_new.h"

#include "engine/core/log.h"
#include "game/levels/answer_markers.h"

namespace qx {

bool Level80_new::MatchesPattern(const std::vector<bool>& shown) {
  if (shown.size() != pattern.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i)
    if (shown[i] != pattern[i]) return false;
  return true;
}

bool Level80_new::IsCompleted() const {
  std::vector<bool> shown;
  for (auto& s : sticks) shown.push_back(s && s->gameObject()->activeSelf());
  return MatchesPattern(shown);
}

void Level80_new::Dis() {
  for (auto& s : sticks)
    if (s) s->interactable = false;
}

void Level80_new::Res() {
  WrongAnswerInside(object());
  for (auto& s : sticks)
    if (s) s->gameObject()->SetActive(true);
  count = 0;
}

void Level80_new::Taken(int i) {
  Button* stick = sticks[i].Get();
  if (!stick) return;
  ++count;
  stick->gameObject()->SetActive(false);
  if (IsCompleted()) {
    Dis();
    RightAnswerInside(object());
  } else if (count >= takes) {
    Res();
  }
}

void Level80_new::OnStart() {
  if (sticks.size() != pattern.size())
    Log::Error(object().Path() + ": Level80_new.sticks holds " + std::to_string(sticks.size()) +
               " sticks, expected the 15 of the figure");
  for (int i = 0; i < int(sticks.size()); ++i)
    if (Button* b = sticks[i].Get()) b->onClick.AddListener(this, [this, i] { Taken(i); });
}

void Level80_new::Bind(Binder& b) { b.Field("sticks", &Level80_new::sticks); }

QX_COMPONENT(Level80_new);

}  // namespace qx
