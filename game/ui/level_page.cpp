/*
 * Exposes a page's buttons and label to the scene data; LevelsPanel fills and wires them.
 */
#include "game/ui/level_page.h"

namespace qx {

void LevelPage::Bind(Binder& b) {
  b.Field("buttons", &LevelPage::buttons)
      .Field("backButton", &LevelPage::backButton)
      .Field("forwardButton", &LevelPage::forwardButton)
      .Field("pageLabel", &LevelPage::pageLabel);
}

QX_COMPONENT(LevelPage);

}  // namespace qx
