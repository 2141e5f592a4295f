#pragma once
// The level selection: the level list as pages of five buttons, opening on the page of the last
// unlocked level. Built afresh on every visit.
#include <vector>

#include "engine/scene/registry.h"

namespace qx {

class LevelsPanel : public Component {
 public:
  TemplateRef levelPagePrefab;
  std::vector<Weak<Object>> pages;

  void OpenPage(int pageIndex);
  void Close();
  /// The page shown, or -1.
  int ShownPage() const;
  void OnStart() override;
  static void Bind(Binder& b);

 private:
  void ShowOnly(int pageIndex);
};

/// Marks the forward button of a page; carries nothing.
class LevelsPanel_ForwButton : public Component {};

/// A level code.
class LevelIndex : public Component {
 public:
  int levelCode = 1;
  static void Bind(Binder& b) { b.Field("levelCode", &LevelIndex::levelCode); }
};

}  // namespace qx
