// "Who is the king of the jungle?" among five animals: the elephant is the biggest, but the
// lion is the king. The level shows and removes its own tick and cross.
#include "game/levels/level0.h"

#include "engine/scene/engine.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"
#include "game/levels/cheer.h"

namespace qx {

Object* Level0::CloneIcon(const Weak<Object>& icon, Vec2 at) {
  if (!icon) return nullptr;
  Object* clone = engine()->Instantiate(*icon, gameObject());
  if (!clone) return nullptr;
  clone->SetPosition(at);
  clone->SetActive(true);
  return clone;
}

void Level0::OnStart() {
  if (auto* b = aslan.Get()) {
    Weak<Button> weak(b);
    b->onClick.AddListener(this, [this, weak] {
      if (over || !weak) return;
      over = true;
      weak->interactable = false;
      Cheer::AllInScene(*engine());
      Weak<Object> icon(CloneIcon(correctIconPrefab, weak->gameObject()->Position()));
      ExtensionMethods::WaitAndDo(this, 1.0f, [this, icon] {
        if (icon) Destroy(icon.Get());
        PassLevel(*this);
      });
    });
  }
  for (auto* wrong : {&fil, &fare, &slot, &zebra}) {
    auto* b = wrong->Get();
    if (!b) continue;
    Weak<Button> weak(b);
    b->onClick.AddListener(this, [this, weak] {
      if (!weak) return;
      if (Object* icon = CloneIcon(wrongIconPrefab, weak->gameObject()->Position())) Destroy(icon, 1.0f);
    });
  }
}

void Level0::Bind(Binder& b) {
  b.Field("wrongIconPrefab", &Level0::wrongIconPrefab)
      .Field("correctIconPrefab", &Level0::correctIconPrefab)
      .Field("fil", &Level0::fil)
      .Field("aslan", &Level0::aslan)
      .Field("fare", &Level0::fare)
      .Field("slot", &Level0::slot)
      .Field("zebra", &Level0::zebra);
}

QX_COMPONENT(Level0);

}  // namespace qx
