// "language en|tr|es|ja": the game switched to that language as the settings' choice does (also
// Spanish and Japanese, which no screen offers): stored, its table loaded at once and the game
// manager's level list rebuilt. Texts already on screen keep their words until the next scene.
#include <map>

#include "engine/qa/commands.h"
#include "game/core/game_manager.h"
#include "game/core/strings.h"

namespace qx {
namespace {

const bool languageCommandRegistered = [] {
  QaCommands::Register("language", "en|tr|es|ja", [](QaContext& ctx, const QaArgs& a) {
    static const std::map<std::string, int> codes = {
        {"en", Strings::English}, {"tr", Strings::Turkish}, {"es", Strings::Spanish}, {"ja", Strings::Japanese}};
    int language = codes.at(a.Text("en|tr|es|ja"));
    if (auto* gm = GameManager::instance(ctx.context()).Get())
      gm->SetLanguage(language);
    else
      Strings::In(ctx.context()).SetLanguage(language);
    return true;
  });
  return true;
}();

}  // namespace
}  // namespace qx
