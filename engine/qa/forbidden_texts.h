#pragma once
// Texts a run must never show: a script lists them ("forbid-text"), and after every frame the
// texts on screen are held against the list, so a text that shows for a moment between two
// checks is still caught.
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace qx {

class Engine;

/// Whether `shown` is `pattern`, where each "{0}" of the pattern stands for a whole number.
bool MatchesTextPattern(const std::string& pattern, const std::string& shown);

class ForbiddenTexts {
 public:
  void Add(const std::string& pattern);
  bool empty() const { return exact_.empty() && patterns_.empty(); }
  /// The pattern that `shown` matches, or nullptr.
  const std::string* Match(const std::string& shown) const;
  /// The first shown text (active, enabled, not transparent) of the scene or the persistent
  /// objects that a pattern matches, as `"PATH" shows "TEXT"`, or nullopt.
  std::optional<std::string> FirstShown(Engine& engine) const;

 private:
  std::unordered_set<std::string> exact_;  // patterns without "{0}", looked up at once
  std::vector<std::string> patterns_;
};

}  // namespace qx
