// "Timmy is hungry. Give him his soup!": the steaming soup is far too hot and Timmy pulls a face.
// Held in the cold wind twice, the steam goes and he eats it; the salt is only a distraction.
#include "game/levels/level52_soup.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/object_tweens.h"
#include "game/core/extension_methods.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

void Level52_soup::OnStart() {
  audioSource = object().GetComponent<AudioSource>();
  start = object().rect.anchoredPosition;
  auto* item = object().GetComponent<DraggableItem>();
  if (!item) return;
  // The bowl always slides home when let go, also after Timmy has taken it.
  item->DragStartedEvent.AddListener(this, [this] { Tweens(*this).KillTarget(object()); });
  item->DragEndedEvent.AddListener(this, [this] {
    Tweens(*this).KillTarget(object());
    DOAnchorPos(&object(), start, 0.5f);
  });
}

void Level52_soup::OnTriggerEnter2D(Collider2D& other) {
  if (over) return;
  if (IsTagged(other, "Enemy"))
    Offer();
  else
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Cool(); });
}

void Level52_soup::Offer() {
  if (audioSource) audioSource->Stop();
  Image* boy = timmy.Get();
  if (count > 0) {
    if (audioSource) {
      audioSource->SetClip(angryAudio);
      audioSource->Play();
    }
    if (boy) boy->SetSprite(angry.name);
    return;
  }
  if (audioSource) {
    audioSource->SetClip(smilingAudio);
    audioSource->Play();
  }
  over = true;
  if (boy) boy->SetSprite(smiling.name);
  // Timmy eats it all: the bowl goes home empty.
  if (!eaten.name.empty())
    if (auto* bowl = object().GetComponent<Image>()) bowl->SetSprite(eaten.name);
  if (auto* item = object().GetComponent<DraggableItem>()) item->OnPointerUp();
  ExtensionMethods::WaitAndDo(this, 1.0f, [this] { RightAnswerInside(ParentOrRoot(object())); });
}

void Level52_soup::Cool() {
  --count;
  if (count == 0)
    if (Object* steam = heat.Get()) steam->SetActive(false);
}

void Level52_soup::Bind(Binder& b) {
  b.Field("timmy", &Level52_soup::timmy)
      .Field("angry", &Level52_soup::angry)
      .Field("smiling", &Level52_soup::smiling)
      .Field("eaten", &Level52_soup::eaten)
      .Field("heat", &Level52_soup::heat)
      .Field("angryAudio", &Level52_soup::angryAudio)
      .Field("smilingAudio", &Level52_soup::smilingAudio);
}

void Level52_tuz::OnStart() {
  auto* item = object().GetComponent<DraggableItem>();
  if (!item) return;
  item->DragStartedEvent.AddListener(this, [this] {
    if (Object* s = shadow.Get()) s->SetActive(false);
  });
}

void Level52_tuz::OnTriggerEnter2D(Collider2D& other) {
  if (!IsTagged(other, "Player")) return;
  if (Object* salt = tuzAkan.Get()) salt->SetActive(true);
  object().SetActive(false);
}

void Level52_tuz::Bind(Binder& b) { b.Field("tuzAkan", &Level52_tuz::tuzAkan).Field("shadow", &Level52_tuz::shadow); }

QX_COMPONENT(Level52_soup);
QX_COMPONENT(Level52_tuz);

}  // namespace qx
