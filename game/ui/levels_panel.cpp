/*
 * Builds the level selection as a row of page objects, of which one is active at a time. Starting
 * up creates each page from the template, wires its back and forward buttons to the neighbouring
 * page numbers and gives each slot its level. Turning a page only switches which object is active;
 * nothing is rebuilt. The string table and the level list are read once, at the start.
 */
#include "game/ui/levels_panel.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/strings.h"
#include "game/ui/level_grid.h"
#include "game/ui/level_page.h"

namespace qx {

void LevelsPanel::OnStart() {
  pages.clear();
  auto* gm = GameManager::instance(context()).Get();
  if (!gm) {
    Log::Error("LevelsPanel on \"" + object().Path() + "\": no GameManager, no levels to show");
    return;
  }
  int count = int(gm->currentLanguageLevelList.size());
  int pageCount = LevelGrid::PageCount(count);
  std::string pageFormat = Strings::In(context()).Get("page").value_or("Page {0}");
  for (int i = 0; i < pageCount; ++i) {
    Object* pageObject = engine()->Instantiate(levelPagePrefab, &object());
    auto* page = pageObject ? pageObject->GetComponent<LevelPage>() : nullptr;
    if (!page) {
      Log::Error("LevelsPanel on \"" + object().Path() + "\": template \"" + levelPagePrefab.name +
                 "\" has no LevelPage");
      // The object just made is removed and building stops, since the same template would fail for
      // the following pages too.
      if (pageObject) engine()->DestroyImmediate(pageObject);
      break;
    }
    pageObject->name = "page" + std::to_string(i);
    if (auto* back = page->backButton.Get()) {
      // The first page has no way back and the last no way forward, so these buttons ask only for
      // pages from 0 to pageCount - 1.
      if (i == 0)
        back->gameObject()->SetActive(false);
      else
        back->onClick.AddListener(this, [this, i] { OpenPage(i - 1); });
    }
    if (auto* forward = page->forwardButton.Get()) {
      if (i == pageCount - 1)
        forward->gameObject()->SetActive(false);
      else
        forward->onClick.AddListener(this, [this, i] { OpenPage(i + 1); });
    }
    if (auto* label = page->pageLabel.Get()) label->SetText(Strings::Format(pageFormat, i + 1));
    for (int k = 0; k < LevelGrid::kPerPage; ++k) {
      auto* button = k < int(page->buttons.size()) ? page->buttons[k].Get() : nullptr;
      if (!button) {
        Log::Error("LevelPage \"" + levelPagePrefab.name + "\": button " + std::to_string(k) + " is missing");
        continue;
      }
      int level = LevelGrid::SlotLevel(i, k, count);
      // Slots past the end are hidden: with 12 levels, page 2 shows levels 10 and 11 and its slots
      // 2 to 4 go.
      if (level < 0)
        button->gameObject()->SetActive(false);
      else
        button->Init(level);
    }
    pages.push_back(Weak<Object>(pageObject));
  }
  // Clamped to the pages really built, which may be fewer than pageCount after an early stop.
  ShowOnly(LevelGrid::StartPage(gm->lastUnlockedLevel(), int(pages.size())));
}

void LevelsPanel::OpenPage(int pageIndex) {
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
  ShowOnly(pageIndex);
}

// An index outside the list hides every page, and ShownPage then gives -1.
void LevelsPanel::ShowOnly(int pageIndex) {
  for (int j = 0; j < int(pages.size()); ++j)
    if (auto* p = pages[j].Get()) p->SetActive(j == pageIndex);
}

int LevelsPanel::ShownPage() const {
  // Read from the objects themselves, so there is no separate page number to keep in step.
  for (int j = 0; j < int(pages.size()); ++j)
    if (auto* p = pages[j].Get(); p && p->activeSelf()) return j;
  return -1;
}

void LevelsPanel::Close() {
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
  // Closing opens the manager's current level again.
  if (auto* gm = GameManager::instance(context()).Get()) gm->OpenLevel(gm->currentLevel);
}

void LevelsPanel::Bind(Binder& b) {
  b.Field("levelPagePrefab", &LevelsPanel::levelPagePrefab)
      .Method("OpenPage", &LevelsPanel::OpenPage)
      .Method("Close", &LevelsPanel::Close);
}

QX_COMPONENT(LevelsPanel);
QX_COMPONENT(LevelsPanel_ForwButton);
QX_COMPONENT(LevelIndex);

}  // namespace qx
