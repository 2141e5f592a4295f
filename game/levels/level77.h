#pragma once
#include <vector>

#include "engine/ui/button.h"
#include "game/interaction/button_extended.h"

namespace qx {

/// Pairs of cards face down; the odd one out (card 4) is made a pair by slicing it in two.
class Level77 : public Component {
 public:
  Weak<Object> itemsRoot;
  Weak<Object> splitted;  ///< the odd card cut in two, shown at the end
  std::vector<Weak<Button>> items;
  std::vector<SpriteRef> sprites;  ///< each card's face, same index
  SpriteRef itemBack;
  Weak<ButtonExtended> splitStartBtn, splitEndBtn;

  static constexpr int oddCard = 4;

  void OnStart() override;
  static void Bind(Binder& b);

  bool splitStarted() const { return _splitStarted; }
  void splitStarted(bool on);
  int PairsLeft() const { return pairsLeft; }

 private:
  void Select(int i);
  void Compare(int i);
  void SplitEndEntered();
  void SetFace(int i, const SpriteRef& face);
  void SetAllInteractable(bool on);

  bool over = false;
  bool _splitStarted = false;
  int firstSelection = -1;
  int pairsLeft = 4;
};

}  // namespace qx
