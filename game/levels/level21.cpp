// "Five brothers each have one sister": they all share the same sister, so the family has six
// children, not ten. The player types the count on the digit pad.
#include "game/levels/level21.h"

namespace qx {

void Level21::Bind(Binder& b) {
  BindPad(b);
  b.Field("correctAnswer", &Level21::correctAnswer)
      .Field("maxLength", &Level21::maxLength)
      .Field("correctIconPrefab", &Level21::correctIconPrefab)
      .Field("wrongIconPrefab", &Level21::wrongIconPrefab);
}

QX_COMPONENT(Level21);

}  // namespace qx
