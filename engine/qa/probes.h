#pragma once
// How QA expectations read what an object shows: its text, its sprite, whether it takes taps.
// The engine's UI registers readers for its own components; the game may add readers for its
// own (a reader returns nullopt for objects it does not know).
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace qx {

class QaProbes {
 public:
  using TextReader = std::function<std::optional<std::string>(const Object&)>;
  using FlagReader = std::function<std::optional<bool>(const Object&)>;

  static bool AddText(TextReader reader);
  static bool AddSprite(TextReader reader);
  static bool AddInteractable(FlagReader reader);

  /// The text the object shows: its own, else the first text among its descendants.
  static std::optional<std::string> Text(const Object& o);
  /// The sprite of the object's own image.
  static std::optional<std::string> Sprite(const Object& o);
  /// Whether the object's own control takes taps.
  static std::optional<bool> Interactable(const Object& o);
};

}  // namespace qx
