// "Match all the cards in pairs!": four pairs and one card without a partner. Once the pairs are
// gone the odd card shows two of a kind; a slide down its middle cuts it into a pair of its own.
#include "game/levels/level77.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level77::OnStart() {
  // Press and release keep a flag that SplitEndEntered reads, so only a slide begun on the start
  // button and still held counts.
  if (splitStartBtn) {
    splitStartBtn->onPress.AddListener(this, [this] { splitStarted(true); });
    splitStartBtn->onRelease.AddListener(this, [this] { splitStarted(false); });
  }
  if (splitEndBtn) splitEndBtn->onEnter.AddListener(this, [this] { SplitEndEntered(); });
  for (int i = 0; i < int(items.size()); ++i)
    if (items[i]) items[i]->onClick.AddListener(this, [this, i] { Select(i); });
  // A mismatch is only logged and play goes on; Select and SetFace check the index themselves.
  if (items.size() != sprites.size() || int(items.size()) <= oddCard)
    Log::Error(object().Path() + ": Level77 needs one face sprite per card and at least " +
               std::to_string(oddCard + 1) + " cards");
}

void Level77::splitStarted(bool on) {
  _splitStarted = on;
  Log::Info(on ? "Split started" : "Split stopped");
}

void Level77::Select(int i) {
  if (i >= int(sprites.size())) return;
  SetFace(i, sprites[i]);
  if (items[i]) items[i]->SetInteractable(false);
  // -1 means no card is waiting. The first card stays disabled, so a second tap cannot pair it
  // with itself.
  if (firstSelection == -1) {
    firstSelection = i;
    return;
  }
  // Every card locks for the second that both faces show, so no third pick can start before
  // Compare.
  SetAllInteractable(false);
  ExtensionMethods::WaitAndDo(this, 1, [this, i] { Compare(i); });
}

void Level77::Compare(int i) {
  int first = firstSelection;
  // Cards match by face, not by index: if 1 and 6 share a sprite, picking both hides them and
  // pairsLeft drops from 4 to 3.
  if (sprites[first] == sprites[i]) {
    for (int card : {first, i})
      if (items[card]) items[card]->gameObject()->SetActive(false);
    if (--pairsLeft == 0) {
      SetFace(oddCard, sprites[oddCard]);
      for (auto* end : {splitStartBtn.Get(), splitEndBtn.Get()})
        if (end) end->gameObject()->SetActive(true);
      // Leaving here keeps firstSelection set and the cards locked, so the odd card can no longer
      // be picked, only sliced.
      return;
    }
  } else {
    SetFace(first, itemBack);
    SetFace(i, itemBack);
  }
  firstSelection = -1;
  SetAllInteractable(true);
}

void Level77::SplitEndEntered() {
  Log::Info("splitEndEntered");
  // Entering the end without a held press does nothing; over keeps a second slide from scheduling
  // another right answer.
  if (over || !splitStarted()) return;
  over = true;
  if (itemsRoot) itemsRoot->SetActive(false);
  if (splitted) splitted->SetActive(true);
  ExtensionMethods::WaitAndDo(this, 1.5f, [this] { RightAnswerInside(object()); });
}

void Level77::SetFace(int i, const SpriteRef& face) {
  if (i < int(items.size()) && items[i])
    if (auto* image = items[i]->gameObject()->GetComponent<Image>()) image->SetSprite(face.name);
}

void Level77::SetAllInteractable(bool on) {
  for (auto& item : items)
    if (item) item->SetInteractable(on);
}

void Level77::Bind(Binder& b) {
  b.Field("itemsRoot", &Level77::itemsRoot)
      .Field("splitted", &Level77::splitted)
      .Field("items", &Level77::items)
      .Field("sprites", &Level77::sprites)
      .Field("itemBack", &Level77::itemBack)
      .Field("splitStartBtn", &Level77::splitStartBtn)
      .Field("splitEndBtn", &Level77::splitEndBtn);
}

QX_COMPONENT(Level77);

}  // namespace qx
