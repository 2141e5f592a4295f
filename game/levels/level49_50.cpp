// "Fix the sum": 1000 + 50 can never make the number on the right, whatever the player tries.
// The missing part is the level number in the title: dragged into the sum in front of the 50,
// it makes the sum true (for level 46: 1000 + 4650 = 5650).
#include "game/levels/level49_50.h"

#include "game/core/extension_methods.h"
#include "game/core/game_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

namespace {
int PlayedLevelIndex(Context& context) {
  auto* gm = GameManager::instance(context).Get();
  return gm ? gm->currentLevel : 0;
}
}  // namespace

std::string Level49ShortSum(int levelIndex) { return "1000  +  50  =  " + std::to_string(levelIndex + 11) + "50"; }

std::string Level49FullSum(int levelIndex) {
  return "1000  +  " + std::to_string(levelIndex + 1) + "50  =  " + std::to_string(levelIndex + 11) + "50";
}

void Level49_Equation::OnStart() {
  if (auto* t = object().GetComponent<Text>()) t->SetText(Level49ShortSum(PlayedLevelIndex(context())));
}

void Level49_50::OnStart() {
  if (auto* t = object().GetComponent<Text>()) t->SetText(std::to_string(PlayedLevelIndex(context()) + 1));
}

void Level49_50::OnTriggerEnter2D(Collider2D&) {
  if (over) return;
  over = true;
  if (q) q->SetText(Level49FullSum(PlayedLevelIndex(context())));
  if (auto* t = object().GetComponent<Text>()) t->SetEnabled(false);
  // With its number gone the word stands alone: centre it rather than leave it off to the left.
  if (Text* word = title.Get()) {
    word->alignment = TextAnchor::MiddleCenter;
    word->object().rect.pivot = {0.5f, 0.5f};
  }
  ExtensionMethods::WaitAndDo(this, 1.5f, [this] {
    Object* parent = object().Parent();
    if (parent) RightAnswerAt(parent->Position(), *parent);
  });
}

void Level49_50::Bind(Binder& b) { b.Field("q", &Level49_50::q).Field("title", &Level49_50::title); }

QX_COMPONENT(Level49_Equation);
QX_COMPONENT(Level49_50);

}  // namespace qx
