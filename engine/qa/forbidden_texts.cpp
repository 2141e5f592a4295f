/*
 * Holds texts on screen against patterns that a script has listed. The forbid-text command passes
 * each pattern to Add, which puts those with a {0} in a list to be tried one by one and the rest
 * in a hash set. FirstShown searches the scene's objects, then the persistent ones, and asks Match
 * about each visible text.
 */
#include "engine/qa/forbidden_texts.h"

#include <cctype>

#include "engine/qa/commands.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"

namespace qx {

bool MatchesTextPattern(const std::string& pattern, const std::string& shown) {
  size_t p = 0, s = 0;
  while (p < pattern.size()) {
    if (pattern.compare(p, 3, "{0}") == 0) {
      if (s < shown.size() && shown[s] == '-') ++s;
      size_t digits = s;
      while (s < shown.size() && std::isdigit(static_cast<unsigned char>(shown[s]))) ++s;
      // A placeholder needs at least one digit after the optional minus: "Level {0}" matches
      // "Level -12" but neither "Level " nor "Level -".
      if (s == digits) return false;
      p += 3;
      continue;
    }
    if (s >= shown.size() || shown[s] != pattern[p]) return false;
    ++p;
    ++s;
  }
  return s == shown.size();
}

void ForbiddenTexts::Add(const std::string& pattern) {
  if (pattern.find("{0}") == std::string::npos)
    exact_.insert(pattern);
  else
    patterns_.push_back(pattern);
}

// The result points into this object's own containers, so don't keep it across an Add, which may
// move the patterns.
const std::string* ForbiddenTexts::Match(const std::string& shown) const {
  auto it = exact_.find(shown);
  if (it != exact_.end()) return &*it;
  for (const std::string& p : patterns_)
    if (MatchesTextPattern(p, shown)) return &p;
  return nullptr;
}

namespace {

std::optional<std::string> Search(const ForbiddenTexts& list, Object& root) {
  for (Text* t : root.GetComponentsInChildren<Text>(false)) {
    if (!t->isActiveAndEnabled() || t->text.empty() || t->DrawColor().a <= 0) continue;
    if (const std::string* p = list.Match(t->text)) {
      std::string hit = QaQuote(t->gameObject()->Path()) + " shows " + QaQuote(t->text);
      if (*p != t->text) hit += " (forbidden as " + QaQuote(*p) + ")";
      return hit;
    }
  }
  return std::nullopt;
}

const bool forbiddenTextsRegistered = [] {
  QaCommands::Register("forbid-text", "TEXT", [](QaContext& ctx, const QaArgs& a) {
    ctx.forbiddenTexts.Add(a.Text("TEXT"));
    return true;
  });
  return true;
}();

}  // namespace

std::optional<std::string> ForbiddenTexts::FirstShown(Engine& engine) const {
  if (empty()) return std::nullopt;
  if (auto hit = Search(*this, engine.SceneRoot())) return hit;
  return Search(*this, engine.PersistentRoot());
}

}  // namespace qx
