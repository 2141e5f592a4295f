// "Turn on the TV!": each of the TV's two buttons does nothing on its own. Holding one and
// pressing the other with a second finger lights the screen, and the level passes 2 s later.
#include "game/levels/level22.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level22::OnStart() {
  for (auto* b : {btn1.Get(), btn2.Get()}) {
    if (!b) {
      Log::Error(object().Path() + ": Level22 needs both btn1 and btn2 (ButtonExtended)");
      continue;
    }
    b->onPress.AddListener(this, [this] { press(); });
    b->onRelease.AddListener(this, [this] { release(); });
  }
}

void Level22::press() {
  if (gameOver) return;
  int p = presses++;
  if (p != 1) return;
  if (auto* source = object().GetComponent<AudioSource>()) source->Play();
  gameOver = true;
  if (ekran) ekran->SetActive(true);
  ExtensionMethods::WaitAndDo(this, 2.0f, [this] { RightAnswerAt(corr, object().Position(), object()); });
}

void Level22::release() { --presses; }

void Level22::Bind(Binder& b) {
  b.Field("corr", &Level22::corr)
      .Field("btn1", &Level22::btn1)
      .Field("btn2", &Level22::btn2)
      .Field("ekran", &Level22::ekran);
}

QX_COMPONENT(Level22);

}  // namespace qx
