// "Make this number a 6!": there is nothing to type. Grabbed and swung round, the 9 turns to
// follow the finger; stood on its head (pulled left and a little down) it reads 6.
#include "game/levels/level70_9.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/core/extension_methods.h"
#include "game/core/game_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level70_9::OnStart() {
  btn.Reset(object().GetComponent<ButtonExtended>());
  if (!btn) {
    Log::Error(object().Path() + ": Level70_9 needs a ButtonExtended on its own object");
    return;
  }
  btn->onPress.AddListener(this, [this] {
    dragging = true;
    dragStartPos = GetInput().mousePosition;
  });
  btn->onRelease.AddListener(this, [this] { dragging = false; });
}

void Level70_9::OnUpdate() {
  if (!dragging || over) return;
  float angle = DragAngle(GetInput().mousePosition - dragStartPos);
  object().localRotation = angle;
  if (!UpsideDown(angle)) return;
  over = true;
  object().localRotation = 180;
  ExtensionMethods::WaitAndDo(this, 1, [this] {
    GameManager* gm = GameManager::instance.Get();
    Object* parent = canvas ? canvas.Get() : gameObject();
    if (gm) RightAnswerInside(gm->correctPrefab, *parent);
  });
}

void Level70_9::Bind(Binder& b) { b.Field("canvas", &Level70_9::canvas); }

QX_COMPONENT(Level70_9);

}  // namespace qx
