/*
 * Keeps process-wide lists of reader callbacks and asks them, in the order they were added, what
 * an object shows. The first reader to return a value decides.
 */
#include "engine/qa/probes.h"

#include <vector>

namespace qx {
namespace {

struct Readers {
  std::vector<QaProbes::TextReader> text, sprite;
  std::vector<QaProbes::FlagReader> interactable;
};
// Built on the first call, so static initializers in other files may add readers in whatever order
// they run.
Readers& All() {
  // Process-wide: filled at load time by each module's file, never changed by a run.
  static Readers r;
  return r;
}

template <class R, class T>
std::optional<T> Ask(const std::vector<R>& readers, const Object& o) {
  // This tests whether the optional is filled, not what it holds: a reader's false or empty string
  // ends the search.
  for (auto& r : readers)
    if (auto v = r(o)) return v;
  return std::nullopt;
}

}  // namespace

bool QaProbes::AddText(TextReader reader) {
  All().text.push_back(std::move(reader));
  return true;
}
bool QaProbes::AddSprite(TextReader reader) {
  All().sprite.push_back(std::move(reader));
  return true;
}
bool QaProbes::AddInteractable(FlagReader reader) {
  All().interactable.push_back(std::move(reader));
  return true;
}

std::optional<std::string> QaProbes::Text(const Object& o) {
  if (auto v = Ask<TextReader, std::string>(All().text, o)) return v;
  // Depth-first: text under the first child wins over the second child's own.
  for (auto& child : o.Children())
    if (auto v = Text(*child)) return v;
  return std::nullopt;
}
std::optional<std::string> QaProbes::Sprite(const Object& o) { return Ask<TextReader, std::string>(All().sprite, o); }
std::optional<bool> QaProbes::Interactable(const Object& o) { return Ask<FlagReader, bool>(All().interactable, o); }

}  // namespace qx
