#pragma once
// The desktop controls (keys standing in for touches and phone sensors), the F1 panel that
// lists them, and a text card drawn over the frame (the panel, toasts).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace qx {

class Renderer;
class Context;
class Engine;
class Object;

struct ControlHelp {
  std::string id;  ///< names the control's words for a translation ("help_<id>_keys", "help_<id>_action")
  std::string keys, action;
};
/// Where the desktop help finds its words in the player's language: called with a key
/// ("help_title", "help_chip", "help_<id>_keys", "help_<id>_action") and the English words, it
/// returns the words to show. Unset, the help is English. The game sets it to its string tables.
using HelpWords = std::function<std::string(const std::string& key, const std::string& english)>;
void SetHelpWords(Context& context, HelpWords words);
/// The words for `key` through SetHelpWords (or `english`).
std::string HelpWord(Context& context, const std::string& key, const std::string& english);
/// Every desktop control, in the order the panel shows them.
const std::vector<ControlHelp>& DesktopControls();
/// The controls as plain text, one "keys: action" a line (stdout at start, the README).
std::string DesktopControlsText();

/// A block of bold centred text on a translucent dark card, centred on a canvas point.
void DrawTextCard(Renderer& renderer, const std::string& text, Vec2 canvasCentre, float size, float wrapWidth);

/// The F1 panel listing DesktopControls over the canvas, drawn like the game's own cards: a
/// cream panel, each control's keys on a blue key cap beside what it does.
class HelpOverlay {
 public:
  explicit HelpOverlay(Context& context);
  ~HelpOverlay();
  /// Showing it puts its words in the player's language of the moment.
  void Toggle();
  bool visible() const { return visible_; }
  void Draw(Renderer& renderer) const;
  /// The panel's objects (tests look at them).
  Object& panel() const { return *root_; }

 private:
  void Build();
  Context& context_;
  bool visible_ = false;
  std::unique_ptr<Object> root_;
};

/// Where the "F1: controls" chip goes: the canvas's lower left above the bottom bar, as wide as
/// its words in the player's language.
Rect ControlsChipRect(Context& context);
/// Nothing the player can touch (a card, a button) lies under the chip.
bool ControlsChipClear(Engine& engine);
/// The chip of a desktop window (with a mouse and keys), while ControlsChipClear: a reminder
/// never covers the game.
void DrawControlsChip(Renderer& renderer, Engine& engine);

}  // namespace qx
