/*
 * Hands out tap positions in order and moves a badge onto each item that gets one.
 */
#include "game/levels/tap_order.h"

namespace qx::TapOrder {

bool Give(int& sel, int& lastNum, int limit, const std::vector<Weak<Object>>& numbers, Vec2 at) {
  if (sel != -1 || lastNum >= limit) return false;
  // Positions start at 0, so the third item gets 2 and badge numbers[2].
  sel = lastNum;
  // A missing badge does not stop the position from counting.
  if (lastNum < int(numbers.size()))
    if (Object* badge = numbers[lastNum].Get()) {
      badge->SetPosition(at);
      badge->SetActive(true);
      badge->SetAsLastSibling();
    }
  ++lastNum;
  return true;
}

void HideBadges(const std::vector<Weak<Object>>& numbers) {
  for (auto& n : numbers)
    if (Object* badge = n.Get()) badge->SetActive(false);
}

}  // namespace qx::TapOrder
