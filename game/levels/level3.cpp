// "17 sheep, all but 8 run away": "all but 8" means 8 stay, so the answer is 8, not 9.
// The right count fades in a short explanation first; only then does the tick start its time.
#include "game/levels/level3.h"

#include <vector>

#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level3::Submitted(int count) {
  if (over_) return;
  if (count != correctAnswer) {
    WrongAnswerAt(AnswerPlace(), object());
    return;
  }
  over_ = true;
  LockSubmit();
  FadeInExplanation();
}

void Level3::FadeInExplanation() {
  std::vector<Weak<Graphic>> parts;
  if (Object* explain = explainStuff.Get()) {
    explain->SetActive(true);
    for (auto* g : explain->GetComponentsInChildren<Image>(true)) parts.emplace_back(g);
    for (auto* g : explain->GetComponentsInChildren<Text>(true)) parts.emplace_back(g);
  }
  auto setAlpha = [parts](float a) {
    for (auto& g : parts)
      if (g) g->color = ExtensionMethods::Set(g->color, {}, {}, {}, a);
  };
  setAlpha(0);  // nothing shows at full strength before the first step
  Tweens(*this).Value<float>(0, 1, 1.0f, setAlpha, Token())->OnComplete([this] {
    RightAnswerAt(AnswerPlace(), object());
  });
}

void Level3::Bind(Binder& b) {
  BindCounter(b);
  b.Field("correctAnswer", &Level3::correctAnswer).Field("explainStuff", &Level3::explainStuff);
}

QX_COMPONENT(Level3);

}  // namespace qx
