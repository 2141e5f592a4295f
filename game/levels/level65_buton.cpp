// Two pictures that look the same except for one small spot. The spot is a button: tapping it
// circles the difference, and a second later the level passes.
#include "game/levels/level65_buton.h"

#include "engine/core/log.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level65_Buton::OnStart() {
  auto* button = gameObject()->GetComponent<Button>();
  if (!button) {
    Log::Error(gameObject()->Path() + ": Level65_Buton needs a Button on its own object");
    return;
  }
  Weak<Button> weak(button);
  button->onClick.AddListener(this, [this, weak] {
    if (!weak || !weak->interactable) return;
    weak->interactable = false;
    if (circle) circle->SetActive(true);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
      Object* parent = gameObject()->Parent();
      Vec2 at = tickSpot ? tickSpot->Position() : gameObject()->Position();
      RightAnswerAt(at, parent ? *parent : *gameObject());
    });
  });
}

void Level65_Buton::Bind(Binder& b) {
  b.Field("circle", &Level65_Buton::circle).Field("tickSpot", &Level65_Buton::tickSpot);
}

QX_COMPONENT(Level65_Buton);

}  // namespace qx
