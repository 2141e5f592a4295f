/*
 * Draws a ring of dots that fills while the engine waits for a scene's assets. The objects are
 * built once, hidden, and each update either feeds the arrived fraction to Show or hides the ring
 * when no scene is waiting. NextDue keeps the updates coming for as long as either the wait or the
 * ring lasts.
 */
#include "game/ui/loading_ring.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"
#include "engine/ui/place_child.h"
#include "game/core/strings.h"

namespace qx {
namespace {

constexpr float kRadius = 92, kDotSide = 34;
constexpr float kBlinksPerSecond = 1.5f;

Image* AddImage(Object* o, const char* sprite) {
  auto* img = o->AddComponent<Image>();
  img->sprite = SpriteRef{sprite};
  img->raycastTarget = false;
  return img;
}

}  // namespace

void LoadingRing::OnCreate() { Build(); }

void LoadingRing::OnDestroy() {
  // The ring hangs under the persistent root and not under this component's object, so it must be
  // removed separately.
  if (Object* root = root_.Get())
    if (auto* e = engine()) e->Destroy(root);
}

void LoadingRing::Build() {
  // A sibling of the game manager at the persistent root: drawn over every scene.
  Object* root = PlaceChild(&engine()->PersistentRoot(), "LoadingRing", {0, 0}, {440, 440});
  AddImage(root, "loading_card")->type = ImageType::Sliced;
  Object* spinner = PlaceChild(root, "spinner", {0, 40}, {2 * kRadius, 2 * kRadius});
  for (int i = 0; i < kDots; ++i) {
    // Clockwise from the top, as a clock's hand fills.
    float a = float(M_PI) / 2 - 2 * float(M_PI) * float(i) / kDots;
    // Dot 0 lands at (0, 92) and dot 3, a quarter turn on, at (92, 0).
    Object* dot = PlaceChild(spinner, ("dot[" + std::to_string(i) + "]").c_str(),
                             {kRadius * std::cos(a), kRadius * std::sin(a)}, {kDotSide, kDotSide});
    dots_[i] = Weak<Image>(AddImage(dot, "loading_dot_dim"));
  }
  auto* text = PlaceChild(root, "label", {0, -150}, {420, 80})->AddComponent<Text>();
  text->fontSize = 44;
  text->color = Color::White();
  text->font = FontStyle::Bold;
  text->raycastTarget = false;
  label_ = Weak<Text>(text);
  root_ = Weak<Object>(root);
  spinner_ = Weak<Object>(spinner);
  root->SetActive(false);
}

double LoadingRing::NextDue() const {
  const Engine* e = engine();
  // A ring still showing after the wait has ended needs one more update to hide it.
  return Showing() || (e && !e->WaitingSceneName().empty()) ? 0 : kNeverDue;
}

bool LoadingRing::Showing() const {
  Object* root = root_.Get();
  return root && root->activeSelf();
}

void LoadingRing::Show(float fraction) {
  Object* root = root_.Get();
  if (!root) return;
  // Only on the change from hidden to shown: the ring moves in front of its siblings and the blink
  // starts from full brightness.
  if (!root->activeSelf()) {
    root->SetActive(true);
    root->SetAsLastSibling();
    blink_ = 0;
  }
  if (auto* t = label_.Get()) t->text = Strings::In(context()).Get("loading_level").value_or("Loading…");
  // The small addition keeps a product such as 2.99999 from losing its third dot. A fraction of
  // 0.5 lights 6 dots, so index 6 breathes; at 12 no dot does.
  lit_ = std::clamp(int(std::floor(fraction * kDots + 1e-4f)), 0, kDots);
  // The next dot to light breathes: the game is alive even while no byte comes in.
  blink_ += GetTime().unscaledDeltaTime;
  // One breath lasts 1 / 1.5, about 0.67 s, and moves the dot's alpha between 0.35 and 1. Unscaled
  // time keeps it going when game time is slowed or stopped.
  const float breath = 0.5f + 0.5f * std::cos(2 * float(M_PI) * kBlinksPerSecond * blink_);
  for (int i = 0; i < kDots; ++i) {
    Image* d = dots_[i].Get();
    if (!d) continue;
    const char* sprite = i < lit_ ? "loading_dot" : "loading_dot_dim";
    if (d->sprite.name != sprite) d->SetSprite(sprite);
    d->color = {1, 1, 1, i == lit_ ? 0.35f + 0.65f * breath : 1.0f};
  }
}

void LoadingRing::OnUpdate() {
  const std::string& waiting = engine()->WaitingSceneName();
  if (waiting.empty()) {
    if (Object* root = root_.Get(); root && root->activeSelf()) root->SetActive(false);
    return;
  }
  Show(context().assets().arrivals().ForScene(waiting).Fraction());
}

QX_COMPONENT(LoadingRing);

}  // namespace qx
