// "Write TAC backwards": read from right to left it is CAT. The keyboard types up to six
// capitals; the answer has to be the word exactly, so CATS or TAC are wrong.
#include "game/levels/level68.h"

namespace qx {

void Level68::Typed(char letter) {
  Click();
  if (int(input().size()) < maxLength) setInput(input() + letter);
}

void Level68::Bind(Binder& b) {
  BindPad(b);
  b.Field("maxLength", &Level68::maxLength);
}

QX_COMPONENT(Level68);

}  // namespace qx
