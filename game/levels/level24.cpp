// "When I was 6 my sister was half my age; now I'm 70": the three-year gap stays, so she is 67,
// not 35. The player types the age on the digit pad.
#include "game/levels/level24.h"

namespace qx {

void Level24::Bind(Binder& b) {
  BindPad(b);
  b.Field("correctIconPrefab", &Level24::correctIconPrefab).Field("wrongIconPrefab", &Level24::wrongIconPrefab);
}

QX_COMPONENT(Level24);

}  // namespace qx
