// Lets QA expectations read the engine's UI: Text, Image sprites and Button state.
#include "engine/qa/probes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qx {
namespace {

const bool uiProbesRegistered = [] {
  QaProbes::AddText([](const Object& o) -> std::optional<std::string> {
    if (auto* t = o.GetComponent<Text>()) return t->text;
    return std::nullopt;
  });
  QaProbes::AddSprite([](const Object& o) -> std::optional<std::string> {
    if (auto* i = o.GetComponent<Image>()) return i->sprite.name;
    return std::nullopt;
  });
  QaProbes::AddInteractable([](const Object& o) -> std::optional<bool> {
    if (auto* b = o.GetComponent<Button>()) return b->IsInteractable();
    return std::nullopt;
  });
  return true;
}();

}  // namespace
}  // namespace qx
