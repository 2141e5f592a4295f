// "Catch 5 falling apples": apples fly past, some falling and some rising. Only falling apples
// count; catching a rising one is wrong (a cross) and asks for one more. The basket on the grass
// holds the catches that still count.
#include "game/levels/level7.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
#include "game/core/extension_methods.h"
#include "game/core/strings.h"
#include "game/levels/answer_markers.h"
#include "game/levels/level7_apple.h"

namespace qx {

void Level7::setCatchReq(int value) {
  _catchReq = value;
  if (!questionTextField) return;
  // The count is read in the player's language, with "1 apple" in the singular where the language has one.
  const char* key = value == 1 ? "catch_apples_one" : "catch_apples_other";
  const std::string format =
      Strings::In(context()).Get(key).value_or(value == 1 ? "Catch {0} Falling Apple." : "Catch {0} Falling Apples.");
  questionTextField->SetText(Strings::Format(format, value));
}

void Level7::OnStart() {
  startReq_ = _catchReq;
  for (auto& a : basketApples) {
    basketHomes_.push_back(a ? a->LocalPosition() : Vec2{});
    if (a) a->SetActive(false);
  }
  InstantiateApple();
}

void Level7::FillBasket(Vec2 from) {
  const int caught = std::clamp(startReq_ - catchReq(), 0, int(basketApples.size()));
  for (int i = 0; i < int(basketApples.size()); ++i) {
    Object* a = basketApples[i].Get();
    if (!a || a->activeSelf() == (i < caught)) continue;
    a->SetActive(i < caught);
    if (i >= caught) continue;
    a->SetPosition(from);
    // The basket's own sound, if it has one, as the apple lands in it.
    Weak<AudioSource> plop(a->Parent() ? a->Parent()->GetComponent<AudioSource>() : nullptr);
    DOLocalMove(a, basketHomes_[i], 0.35f)->SetEase(Ease::OutQuad).OnComplete([plop] {
      if (plop) plop->Play();
    });
  }
}

void Level7::InstantiateApple() {
  if (gameOver) return;
  const bool falling = random().Value() <= 0.5f;
  const Vec2 area = gameObject()->Size();
  const float x = random().Range(150.0f, area.x - 150.0f);
  const float y = falling ? area.y / 2 + 150 : -area.y / 2 - 150;
  if (Object* o = engine()->Instantiate(applePrefab, {x, y}, 0, gameObject())) {
    o->name =
        falling ? "fallingApple" + std::to_string(++fallingCount_) : "risingApple" + std::to_string(++risingCount_);
    if (auto* apple = o->GetComponent<Level7_Apple>())
      apple->Init(falling)->OnClicked([this, falling, o] { Caught(falling, o->Position()); });
    else
      Log::Error(gameObject()->Path() + ": apple template \"" + applePrefab.name + "\" has no Level7_Apple");
    o->rect.anchoredPosition = {x, y};
  }
  ExtensionMethods::WaitAndDo(this, random().Range(0.5f, 1.5f), [this] { InstantiateApple(); });
}

void Level7::Caught(bool falling, Vec2 at) {
  if (gameOver) return;
  setCatchReq(catchReq() + (falling ? -1 : 1));
  FillBasket(at);
  if (!falling) {
    WrongAnswerAt(at, *gameObject());
    return;
  }
  if (catchReq() != 0) return;
  gameOver = true;
  RightAnswerAt(correctPrefab, gameObject()->Position(), *gameObject());
}

void Level7::Bind(Binder& b) {
  b.Field("correctPrefab", &Level7::correctPrefab)
      .Field("applePrefab", &Level7::applePrefab)
      .Field("questionTextField", &Level7::questionTextField)
      .Field("basketApples", &Level7::basketApples);
}

QX_COMPONENT(Level7);

}  // namespace qx
