// "open-menu levels|settings|shop": opens a menu screen the way the top bar does.
#include "engine/qa/commands.h"
#include "game/core/game_manager.h"

namespace qx {
namespace {

// True means only that the panel call was made; a missing manager or an unknown word opens nothing
// and returns what ctx.Fail gives.
bool OpenMenu(QaContext& ctx, const QaArgs& a) {
  auto* gm = GameManager::instance(ctx.context()).Get();
  if (!gm) return ctx.Fail("open-menu: no GameManager is running (the start scene carries it)");
  std::string which = a.Text("levels|settings|shop");
  if (which == "levels")
    gm->OpenLevelsPanel();
  else if (which == "settings")
    gm->OpenSettingsPanel();
  else if (which == "shop")
    gm->OpenShopPanel();
  else
    return ctx.Fail("open-menu: expected levels, settings or shop, got " + QaQuote(which));
  return true;
}

// Initialising this constant registers the command, so nothing calls OpenMenu by name. OpenMenu
// reads its argument by this same "levels|settings|shop" text.
const bool menuCommandsRegistered = QaCommands::Register("open-menu", "levels|settings|shop", OpenMenu);

}  // namespace
}  // namespace qx
