// "Press the button to pass the level!" shows no button at all: a small one hides in a corner
// under a cobweb. Pressing it clears the web and the level passes a second later.
#include "game/levels/level16_buton.h"

#include "engine/core/log.h"
#include "game/core/audio_manager.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"
#include "game/levels/cheer.h"

namespace qx {

void Level16_Buton::OnStart() {
  auto* button = gameObject()->GetComponent<Button>();
  if (!button) {
    Log::Error(gameObject()->Path() + ": Level16_Buton needs a Button on its own object");
    return;
  }
  Weak<Button> weak(button);
  button->onClick.AddListener(this, [this, weak] {
    if (!weak || !weak->interactable) return;
    if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
    weak->interactable = false;
    if (cizt) cizt->SetActive(false);
    // The find itself is the payoff: the button lights up and the spider scuttles off at once.
    Cheer::AllInScene(*engine());
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
      Object* at = parent ? parent.Get() : gameObject();
      RightAnswerAt(corr, at->Position(), *at);
    });
  });
}

void Level16_Buton::Bind(Binder& b) {
  b.Field("parent", &Level16_Buton::parent).Field("cizt", &Level16_Buton::cizt).Field("corr", &Level16_Buton::corr);
}

QX_COMPONENT(Level16_Buton);

}  // namespace qx
