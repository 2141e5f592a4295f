// "Help him fall asleep.": the room is far too bright and the lamp has no switch. Turning the
// phone face down makes the screen dark, and he falls asleep.
#include "game/levels/level32.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level32::OnStart() {
  if (Button* button = a.Get())
    button->onClick.AddListener(this, [this] {
      if (over || !a) return;
      WrongAnswerAt(a->gameObject()->Position(), *gameObject());
    });
}

void Level32::OnUpdate() {
  if (over || GetInput().orientation != DeviceOrientation::FaceDown) return;
  over = true;
  if (a)
    if (auto* image = a->gameObject()->GetComponent<Image>()) image->SetSprite(b.name);
  // The tick waits above the room, so the night inside it is seen whole.
  ExtensionMethods::WaitAndDo(this, 1.5f, [this] {
    const Vec2 at =
        a ? a->gameObject()->Position() + Vec2{0, a->gameObject()->Size().y / 2 + 170} : gameObject()->Position();
    RightAnswerAt(at, *gameObject());
  });
}

void Level32::Bind(Binder& binder) { binder.Field("a", &Level32::a).Field("b", &Level32::b); }

QX_COMPONENT(Level32);

}  // namespace qx
