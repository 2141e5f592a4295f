#pragma once
// The game's texts come from a per-language string table in the streaming assets.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/registry.h"

namespace qx {

class Strings {
 public:
  static constexpr const char* fileName_en = "strings_en.json";
  static constexpr const char* fileName_tr = "strings_tr.json";
  static constexpr int English = 10, Japanese = 22, Spanish = 34, Turkish = 37;

  /// The texts of the game whose context is given (its store keeps the language).
  static Strings& In(Context& context);

  /// The current language (English until SetLanguage is called).
  int curLang();
  /// The loaded table; loads it on first use (and retries after a failed load).
  const std::map<std::string, std::string>& cur();
  void Init();
  /// Stores the language under "lang", makes it current and loads its table.
  void SetLanguage(int newLanguage);
  /// The language of a start: the stored "lang" when it holds one the game has a level list for;
  /// otherwise (a first start) the first of the system's preferred locales that the game speaks
  /// ("tr..." Turkish, "en..." English; English when none), set through SetLanguage so it is stored.
  void StartLanguage(const std::vector<std::string>& preferredLocales);
  /// The language a locale name ("tr-TR", "en_US", "de") stands for; nullopt when the game has no table for it.
  static std::optional<int> LanguageOfLocale(const std::string& locale);
  /// Looks a key up; a missing table or key is logged with the file and key.
  std::optional<std::string> Get(const std::string& key);
  /// Composite format: "{0}" becomes `number`; "{{" and "}}" are literal braces.
  static std::string Format(const std::string& format, int number);
  /// Forgets the language and table (tests).
  void Reset();
  std::string FileName();

 private:
  Context* context_ = nullptr;
  std::optional<int> lang_;
  std::optional<std::map<std::string, std::string>> table_;
};

enum class ItemType { title, question, hint, endText, customWithLevel, custom };

/// Fills the text on its object from the string table on its first frame.
class LocalizeMe : public Component {
 public:
  ItemType itemType = ItemType::custom;
  std::string customKey;
  void OnStart() override;
  static void Bind(Binder& b);
};

/// Writes "LEVEL " + level number into the text on its object (not translated).
class TitleAutoRename : public Component {
 public:
  void OnStart() override;
};

}  // namespace qx

QX_ENUM_NAMES(qx::ItemType, "title", "question", "hint", "endText", "customWithLevel", "custom");
