// "Put three spoonfuls of sugar in the tea!": there is no spoon. Open the jar, then tip the
// phone onto its left side to pour; stand it up again before the next pour. Three pours, each a
// spoonful of one sugar, counted under the jar as the jar empties; each sugar that drops into
// the tea makes it ripple and spreads the sweet colour further over it.
#include "game/levels/level81.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/tween/animator.h"
#include "engine/tween/object_tweens.h"
#include "game/core/audio_manager.h"
#include "game/core/extension_methods.h"
#include "game/core/strings.h"
#include "game/levels/answer_markers.h"

namespace qx {

namespace {
std::string PoursText(Context& context, int pours) {
  return Strings::Format(Strings::In(context).Get("lv71_pours").value_or("Spoonfuls: {0} / 3"), pours);
}
}  // namespace

void Level81::OnStart() {
  if (pourCount) pourCount->SetText(PoursText(context(), 0));
  if (tea) tea->OnTriggerEnter2d.AddListener(this, [this](Collider2D& other) { SugarInTea(other); });
  Button* open = openBtn.Get();
  if (!open) return;
  Weak<Button> weak(open);
  open->onClick.AddListener(this, [this, weak] {
    if (state_ != State::Closed) return;
    if (weak) weak->interactable = false;
    state_ = State::Waiting1;
    Show(kap3);
  });
}

// Only landscape left (the jar's mouth pointing down) pours, and only portrait re-arms: lying
// flat or turning the other way between pours counts for nothing.
void Level81::OnUpdate() {
  const DeviceOrientation o = GetInput().orientation;
  const bool tipped = o == DeviceOrientation::LandscapeLeft, upright = o == DeviceOrientation::Portrait;
  switch (state_) {
    case State::Waiting1:
      if (!tipped) return;
      state_ = State::Dropped1;
      Show(kap2);
      ThrowOne();
      CountPour();
      return;
    case State::Dropped1:
      if (upright) state_ = State::Waiting2;
      return;
    case State::Waiting2:
      if (!tipped) return;
      state_ = State::Dropped2;
      Show(kap1);
      ThrowOne();
      CountPour();
      return;
    case State::Dropped2:
      if (upright) state_ = State::Waiting3;
      return;
    case State::Waiting3:
      if (!tipped) return;
      state_ = State::Dropped3;
      Show(kap0);
      ThrowOne();
      CountPour();
      ExtensionMethods::WaitAndDo(this, 1.0f, [this] { RightAnswerInside(*gameObject()); });
      return;
    case State::Closed:
    case State::Dropped3:
      return;
  }
}

void Level81::ThrowOne() {
  Object* from = throwPoint ? throwPoint.Get() : gameObject();
  Object* piece = engine()->Instantiate(sugarPrefab, from->Position(), 0, gameObject());
  if (!piece) return;
  piece->name = "sugar" + std::to_string(++thrown_);
  auto* body = piece->GetComponent<Rigidbody2D>();
  if (!body) {
    Log::Error(object().Path() + ": sugar template \"" + sugarPrefab.name + "\" has no Rigidbody2D to push");
    return;
  }
  const Vec2 dir = ExtensionMethods::Rotate({-1, 0}, float(random().Range(-30, 30)));
  body->AddForce(dir * throwPower);
}

void Level81::CountPour() {
  ++pours_;
  if (!pourCount) return;
  pourCount->SetText(PoursText(context(), pours_));
  DOPunchScale(pourCount->gameObject(), {0.35f, 0.35f}, 0.4f, 3);
}

void Level81::SugarInTea(Collider2D& other) {
  if (other.object().name.rfind("sugar", 0) != 0) return;
  if (inTea_.insert(other.object().name).second && inTea_.size() <= 3)
    if (Object* s = sweetTea.Get())
      if (auto* a = s->GetComponent<Animator>()) a->Play("Sweet" + std::to_string(inTea_.size()));
  if (Object* r = ripple.Get())
    for (auto* a : r->GetComponentsInChildren<Animator>(true)) a->Play("Plop");
  if (plop.empty()) return;
  if (auto* am = AudioManager::instance(context()).Get())
    if (AudioSource* src = am->audioSource.Get()) src->PlayOneShot(plop);
}

void Level81::Show(const SpriteRef& look) {
  if (kap && !look.empty()) kap->SetSprite(look.name);
}

void Level81::Bind(Binder& b) {
  b.Field("openBtn", &Level81::openBtn)
      .Field("kap", &Level81::kap)
      .Field("kap3", &Level81::kap3)
      .Field("kap2", &Level81::kap2)
      .Field("kap1", &Level81::kap1)
      .Field("kap0", &Level81::kap0)
      .Field("pourCount", &Level81::pourCount)
      .Field("throwPoint", &Level81::throwPoint)
      .Field("sugarPrefab", &Level81::sugarPrefab)
      .Field("throwPower", &Level81::throwPower)
      .Field("tea", &Level81::tea)
      .Field("ripple", &Level81::ripple)
      .Field("plop", &Level81::plop)
      .Field("sweetTea", &Level81::sweetTea);
}

QX_COMPONENT(Level81);

}  // namespace qx
