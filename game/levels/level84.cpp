// "It's her birthday. Make her smile!": cake and balloons are there, but no present. One is
// hidden behind the teddy bear; moved aside, it shows, and the present brought to her does it.
#include "game/levels/level84.h"

#include "game/core/extension_methods.h"
#include "game/core/game_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level84::OnStart() {
  TriggerEmitter* present = gift.Get();
  if (!present) return;
  present->OnTriggerEnter2d.AddListener(this, [this](Collider2D&) {
    if (TriggerEmitter* g = gift.Get()) g->gameObject()->SetActive(false);
    if (Image* girl = kid.Get()) girl->SetSprite(kidHappy.name);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
      if (auto* gm = GameManager::instance.Get()) RightAnswerInside(gm->correctPrefab, object());
    });
  });
}

void Level84::Bind(Binder& b) {
  b.Field("kid", &Level84::kid).Field("kidHappy", &Level84::kidHappy).Field("gift", &Level84::gift);
}

QX_COMPONENT(Level84);

}  // namespace qx
