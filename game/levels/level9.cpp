// "What is 3 + 3 × 3 + 3?": multiplication goes first, so it is 3 + 9 + 3 = 15, not 21 or 24.
// The player types the number on the digit pad and confirms with OK.
#include "game/levels/level9.h"

namespace qx {

void Level9::Bind(Binder& b) {
  BindPad(b);
  b.Field("correctIconPrefab", &Level9::correctIconPrefab).Field("wrongIconPrefab", &Level9::wrongIconPrefab);
}

QX_COMPONENT(Level9);

}  // namespace qx
