/*
 * Chooses the game's language, loads that language's table and writes its texts onto objects.
 * StartLanguage or SetLanguage fixes the language, cur() loads the table when it is first needed,
 * and LocalizeMe looks its text up through Get. The language and the table are held side by side,
 * so a change of language has to drop the table, or the old texts would stay.
 */
#include "game/core/strings.h"

#include <cctype>

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"

namespace qx {
// Sets the context on each call; Init, SetLanguage and StartLanguage dereference it, so an
// instance has to be obtained here first.
Strings& Strings::In(Context& context) {
  Strings& strings = context.Part<Strings>();
  strings.context_ = &context;
  return strings;
}

int Strings::curLang() {
  if (!lang_) lang_ = English;
  return *lang_;
}

// Only Turkish has its own file here: Spanish and Japanese read the English table too.
std::string Strings::FileName() { return curLang() == Turkish ? fileName_tr : fileName_en; }

// On failure table_ is left untouched, which is why SetLanguage empties it before calling this.
void Strings::Init() {
  std::string file = FileName();
  std::string path = "strings/" + file;
  const Assets& assets = context_->assets();
  auto text = assets.ReadStreaming(path);
  if (!text) {
    Log::Error("string table " + assets.Path(path) + ": cannot read file");
    return;
  }
  std::string error;
  auto table = ParseStringTable(*text, assets.Path(path), error);
  if (!table) {
    Log::Error("string table " + error);
    return;
  }
  // A table can come back together with an error text; it is logged and the table is still used.
  if (!error.empty()) Log::Error("string table " + error);
  table_ = std::move(*table);
}

// The reference points into table_, so it must not be kept across SetLanguage, StartLanguage or
// Reset.
const std::map<std::string, std::string>& Strings::cur() {
  if (!table_) Init();
  if (!table_) {
    static const std::map<std::string, std::string> none;  // a table that could not be read
    return none;
  }
  return *table_;
}

void Strings::SetLanguage(int newLanguage) {
  PrefStore::In(*context_).SetInt(keys::lang.name, newLanguage);
  // Set before Init, because FileName picks the file by the current language.
  lang_ = newLanguage;
  table_.reset();
  Init();
}

std::optional<int> Strings::LanguageOfLocale(const std::string& locale) {
  // Reads up to the first separator and ignores case: "tr_TR.UTF-8" and "TR" both give "tr", while
  // "eng" matches nothing.
  std::string lang;
  for (char c : locale) {
    if (c == '-' || c == '_' || c == '.') break;
    lang += char(std::tolower(static_cast<unsigned char>(c)));
  }
  if (lang == "tr") return Turkish;
  if (lang == "en") return English;
  return std::nullopt;
}

void Strings::StartLanguage(const std::vector<std::string>& preferredLocales) {
  auto& store = PrefStore::In(*context_);
  if (store.HasKey(keys::lang.name)) {
    int stored = store.GetInt(keys::lang.name, keys::lang.defaultValue);
    if (stored == English || stored == Turkish || stored == Spanish || stored == Japanese) {
      // An unset language also differs from the stored one. The new table is not loaded here but
      // by the next cur().
      if (lang_ != stored) table_.reset();
      lang_ = stored;
      return;
    }
    // A language without a level list would leave the game with no level to open.
    Log::Warn("stored language " + std::to_string(stored) + " is not one the game speaks: choosing again");
  }
  int lang = English;
  // The player's order decides: with "de", "tr-TR", "en" the first is passed over and Turkish is
  // taken.
  for (const std::string& locale : preferredLocales)
    if (auto l = LanguageOfLocale(locale)) {
      lang = *l;
      break;
    }
  SetLanguage(lang);
}

std::optional<std::string> Strings::Get(const std::string& key) {
  auto& table = cur();
  auto it = table.find(key);
  if (it == table.end()) {
    Log::Error("string table " + FileName() + ": no key \"" + key + "\"");
    return std::nullopt;
  }
  return it->second;
}

std::string Strings::Format(const std::string& format, int number) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    // Tested from left to right, with the index moved past what was consumed: "{{{0}}}" with 5
    // gives "{", then "5", then "}", so "{5}".
    if (format.compare(i, 3, "{0}") == 0) {
      out += std::to_string(number);
      i += 2;
    } else if (format.compare(i, 2, "{{") == 0 || format.compare(i, 2, "}}") == 0) {
      out += format[i];
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

void Strings::Reset() {
  lang_.reset();
  table_.reset();
}

// A level screen shows its own texts, whatever index opened it (past the end of the list the last
// level plays again); other screens show those of the level last opened.
static GameManager::ShownLevel LevelShown(Engine& engine) {
  const std::string& scene = engine.ActiveSceneName();
  if (auto* gm = GameManager::instance(engine.context()).Get()) return gm->LevelShown(scene);
  // With no game manager the number in the scene's name serves as both list index and scene.
  int n = GameManager::SceneNumberOfName(scene);
  return {n, n};
}

void LocalizeMe::OnStart() {
  auto* text = object().GetComponent<Text>();
  if (!text) {
    Log::Error("LocalizeMe on \"" + object().Path() + "\" has no text to fill");
    return;
  }
  GameManager::ShownLevel shown = LevelShown(*engine());
  // The player sees the list position, but the texts belong to the scene: index 11 with scene 9
  // shows level 12 and reads "question_10".
  int n = shown.index + 1;
  std::string key = std::to_string(shown.scene + 1);
  std::optional<std::string> value;
  switch (itemType) {
    case ItemType::title:
      if (auto f = Strings::In(context()).Get("level_title")) value = Strings::Format(*f, n);
      break;
    case ItemType::question:
      value = Strings::In(context()).Get("question_" + key);
      break;
    case ItemType::hint:
      value = Strings::In(context()).Get("hint_" + key);
      break;
    case ItemType::endText:
      value = Strings::In(context()).Get("endText_" + key);
      break;
    case ItemType::customWithLevel:
      // Here customKey is the format itself, not a key of the table.
      value = Strings::Format(customKey, n);
      break;
    case ItemType::custom:
      value = Strings::In(context()).Get(customKey);
      break;
  }
  // A failed lookup leaves the text the object already had.
  if (value) text->SetText(*value);
}

void LocalizeMe::Bind(Binder& b) {
  b.Field("itemType", &LocalizeMe::itemType).Field("customKey", &LocalizeMe::customKey);
}

// Numbers the level by list position, as the title case above does, but reads no table and passes
// silently over an object without a text.
void TitleAutoRename::OnStart() {
  if (auto* text = object().GetComponent<Text>())
    text->SetText("LEVEL " + std::to_string(LevelShown(*engine()).index + 1));
}

QX_COMPONENT(LocalizeMe);
QX_COMPONENT(TitleAutoRename);

}  // namespace qx
