// "Find the black sheep!": every sheep is white, so there is none to find; the player makes one
// by dipping a sheep in the black paint. Any sheep that is touched turns black.
#include "game/levels/level29_sheep.h"

#include "engine/ui/image.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

namespace {
struct Level29Flock {
  bool over = false;
};
}  // namespace

bool& Level29_Sheep::Over(Context& context) { return context.Part<Level29Flock>().over; }

void Level29_Sheep::OnStart() { Over(context()) = false; }

void Level29_Sheep::OnTriggerEnter2D(Collider2D&) {
  if (auto* img = object().GetComponent<Image>()) img->SetSprite(black.name);
  if (Over(context())) return;
  Over(context()) = true;
  ExtensionMethods::WaitAndDo(this, 1.5f, [this] { RightAnswerAt(object().Position(), ParentOrRoot(object())); });
}

void Level29_Sheep::Bind(Binder& b) { b.Field("black", &Level29_Sheep::black); }

QX_COMPONENT(Level29_Sheep);

}  // namespace qx
