// "Where did my question mark go": the question really has lost its question mark; the cat is
// playing with it on the rug. Carried back up to the question, it completes it.
#include "game/levels/level55_question.h"

#include "game/core/game_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level55_Question::OnTriggerEnter2D(Collider2D&) {
  // The collider goes off, so the question answers once.
  if (auto* box = object().GetComponent<Collider2D>()) box->SetEnabled(false);
  if (auto* gm = GameManager::instance.Get()) RightAnswerInside(gm->correctPrefab, ParentOrRoot(object()));
}

QX_COMPONENT(Level55_Question);

}  // namespace qx
