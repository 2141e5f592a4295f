#pragma once
// What the letter-pad levels share: keys A, B, C, ... that type capitals into a text, a clear
// key and a submit key that compares the text with the level's answer, exactly.
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qx {

class LetterPadLevel : public Component {
 public:
  std::string correctValue;
  /// Key i types the letter 'A' + i; sprites[i] is its face.
  std::vector<Weak<Button>> buttons;
  std::vector<SpriteRef> sprites;
  Weak<Button> clear, submit;
  Weak<Text> inputField;

  const std::string& input() const { return _input; }
  /// Stores the entry and shows it in inputField.
  void setInput(const std::string& value);

  void OnStart() override;

  // The key handlers, also driven directly by tests.
  void OnLetter(int key);
  void OnClear();
  void OnSubmit();

 protected:
  explicit LetterPadLevel(std::string answer) : correctValue(std::move(answer)) {}
  virtual void Typed(char letter) = 0;
  /// Runs once, right after the right answer's tick is put up.
  virtual void Solved() {}
  virtual bool Clicks() const { return false; }
  void Click() const;
  static void BindPad(Binder& b);

 private:
  std::string _input;
  bool over = false;
};

}  // namespace qx
