// "Divide 15 by half and add 10": dividing by a half doubles, so the answer is 40, not 17.5.
// The player types it on the digit pad; the level times its own plain tick and cross.
#include "game/levels/level1.h"

#include "engine/scene/engine.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"
#include "game/levels/cheer.h"

namespace qx {

Object* Level1::CloneIcon(const Weak<Object>& original, Vec2 at) {
  if (!original) return nullptr;
  Object* icon = engine()->Instantiate(*original, gameObject());
  if (!icon) return nullptr;
  icon->SetPosition(at);
  icon->SetActive(true);
  return icon;
}

void Level1::RightAnswer(Vec2 at) {
  Cheer::AllInScene(*engine());
  Weak<Object> icon(CloneIcon(correctIconPrefab, at));
  ExtensionMethods::WaitAndDo(this, 1.0f, [this, icon] {
    if (icon) Destroy(icon.Get());
    PassLevel(*this);
  });
}

void Level1::WrongAnswer(Vec2 at) {
  if (Object* icon = CloneIcon(wrongIconPrefab, at)) Destroy(icon, 1.0f);
}

void Level1::Bind(Binder& b) {
  BindPad(b);
  b.Field("correctIconPrefab", &Level1::correctIconPrefab).Field("wrongIconPrefab", &Level1::wrongIconPrefab);
}

QX_COMPONENT(Level1);

}  // namespace qx
