// "The dog lost his bone. Find it!": it is nowhere to be seen because the dog buried it. The
// shovel opens the bumpy mound, and the bone that comes up goes back to the dog.
#include "game/levels/level69.h"

#include "engine/scene/engine.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

namespace {
void SetShown(const Weak<Object>& o, bool on) {
  if (Object* obj = o.Get()) obj->SetActive(on);
}
}  // namespace

void Level69::Bind(Binder& b) {
  b.Field("bump", &Level69::bump)
      .Field("hole", &Level69::hole)
      .Field("dog", &Level69::dog)
      .Field("dog2", &Level69::dog2)
      .Field("kid", &Level69::kid)
      .Field("kidHappy", &Level69::kidHappy);
}

void Level69_shovel::OnTriggerEnter2D(Collider2D& other) {
  if (!IsTagged(other, "Player")) return;
  SetShown(hole, true);
  SetShown(bump, false);
}

void Level69_shovel::Bind(Binder& b) { b.Field("hole", &Level69_shovel::hole).Field("bump", &Level69_shovel::bump); }

void Level69_bone::OnTriggerEnter2D(Collider2D& other) {
  if (over || !IsTagged(other, "Enemy")) return;
  over = true;
  if (auto* img = object().GetComponent<Image>()) img->SetEnabled(false);
  SetShown(dog, false);
  SetShown(dog2, true);
  SetShown(kid, false);
  SetShown(kidSmile, true);
  ExtensionMethods::WaitAndDo(this, 1.0f, [this] { RightAnswerInside(ParentOrRoot(object())); });
}

void Level69_bone::Bind(Binder& b) {
  b.Field("dog", &Level69_bone::dog)
      .Field("dog2", &Level69_bone::dog2)
      .Field("kid", &Level69_bone::kid)
      .Field("kidSmile", &Level69_bone::kidSmile);
}

QX_COMPONENT(Level69);
QX_COMPONENT(Level69_shovel);
QX_COMPONENT(Level69_bone);

}  // namespace qx
