// "language en|tr|es|ja": the game as if it had started in that language. Nothing in the game
// chooses a language (the stored "lang" is written, never read back), so a script that wants the
// Turkish texts sets the language here: its table loads at once, and the game manager's level list
// is rebuilt as it would be at start. Texts already on screen keep their words until the next scene.
#include <map>

#include "engine/qa/commands.h"
#include "game/core/game_manager.h"
#include "game/core/strings.h"

namespace qx {
namespace {

const bool registered = [] {
  QaCommands::Register("language", "en|tr|es|ja", [](QaContext&, const QaArgs& a) {
    static const std::map<std::string, int> codes = {
        {"en", Strings::English}, {"tr", Strings::Turkish}, {"es", Strings::Spanish}, {"ja", Strings::Japanese}};
    Strings::SetLanguage(codes.at(a.Text("en|tr|es|ja")));
    if (auto* gm = GameManager::instance.Get()) gm->InitLevelList();
    return true;
  });
  return true;
}();

}  // namespace
}  // namespace qx
