// A hint nudges towards a level's trick without giving it away: these hints never name the answer
// or the move that solves the level, in either language.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// The words in both lists must be written in lower case, because only the hint is lowered before
// the search. The lists need not pair up or have equal length: level 23 has two English entries
// and one Turkish.
struct Giveaway {
  int hint;  // level number (scene number + 1)
  std::vector<std::string> en, tr;
};

// Works byte by byte. The cast matters because the UTF-8 bytes of Turkish letters can be negative
// as plain char, and std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(HintText, FirstSeriesHintsDoNotSpellOutTheSolution) {
  // Entries are matched as plain substrings, not whole words, so a short one bans more than
  // itself: "pin" for level 38 would also reject a hint that says "spin". Rows may stand in any
  // order, since each one builds its own key.
  const Giveaway cases[] = {
      {1, {"lion", "mane"}, {"aslan", "yele"}},
      {2, {"30", "halves"}, {"30", "kaç tane yarım"}},
      {6, {"moon", "astronaut"}, {"ay'", "astronot"}},
      {8, {"rising", "falling down"}, {"yukarı çıkan"}},
      {10, {"multiplication", "15"}, {"çarpma", "15"}},
      {11, {"left", "right", "other side"}, {"sol", "sağ", "öbür taraf"}},
      {14, {"february", "fewest"}, {"şubat", "en az gece"}},
      {15, {"curiosity", "know more"}, {"merak", "bilmek isteyen"}},
      {18, {"zero", "round", "donut"}, {"sıfır", "yuvarlak"}},
      {19, {"shake", "dizzy"}, {"salla", "başı dön"}},
      {23, {"two at once", "both"}, {"ikisi aynı anda"}},
      {24, {"round and red"}, {"yuvarlak ve kırmızı"}},
      {26, {"shake", "shaken"}, {"çalkala", "salla"}},
      {30, {"second finger", "pinch", "size"}, {"ikinci bir parmak", "boyut"}},
      {33, {"side", "turn"}, {"yan", "çevir"}},
      {36, {"keep your finger", "hold"}, {"parmağını", "tut"}},
      {37, {"same moment", "both"}, {"aynı anda", "iki yeşil"}},
      {38, {"sharp", "pin", "pop"}, {"sivri", "iğne", "patlat"}},
      {39, {"fell out", "lying nearby"}, {"düşmüş", "yakında"}},
      {40, {"memorize", "vanishes"}, {"ezberle", "kayboluyor"}},
      {4, {"all but 8", "subtract"}, {"hariç", "çıkarma"}},
      {9, {"decoration"}, {"süs"}},  // nothing around the face is a secret
      {41, {"shake"}, {"salla"}},
      {44, {"red", "show it"}, {"kırmızı", "göster"}},
      {47, {"two fingers", "zoom"}, {"iki parmağ", "uzaklaştır"}},
      {49, {"wind", "blow"}, {"rüzgâr", "rüzgar"}},
      {56, {"two fingers", "share"}, {"iki parmağ", "paylaş"}},
      {59, {"up and to the left", "slant"}, {"yukarı ve sola", "eğik"}},
      {60, {"right to left", "cat"}, {"sağdan sola", "cat"}},
      {62, {"swing", "upside down"}, {"çevir", "ters"}},
      {63, {"pull", "towards you"}, {"çek", "kendine doğru"}},
      {71, {"tip your phone", "left side"}, {"sol yan", "yatır"}},
      {72, {"slide", "take out a match"}, {"kaydır", "kibrit çıkar"}},
      {73, {"is 4", "divide"}, {"4 eder", "bölün"}},
      {74, {"biggest number"}, {"en büyük"}},
  };
  for (const char* lang : {"en", "tr"}) {
    std::ifstream in(fs::path(QX_DEFAULT_ASSET_DIR) / "strings" / (std::string("strings_") + lang + ".json"));
    ASSERT_TRUE(in) << lang;
    Json table = Json::parse(in);
    for (const auto& c : cases) {
      const std::string key = "hint_" + std::to_string(c.hint);
      // A missing hint ends the test here, so an absent text cannot pass as one that gives nothing
      // away.
      ASSERT_TRUE(table.contains(key)) << lang << " " << key;
      const std::string hint = Lower(table[key].get<std::string>());
      // Wrapping lang in a std::string compares the letters, where == on the bare pointers would
      // compare addresses. The check in the loop does not stop the test, so one run reports every
      // giveaway in both languages.
      for (const auto& word : std::string(lang) == "en" ? c.en : c.tr)
        EXPECT_EQ(hint.find(word), std::string::npos)
            << lang << " " << key << " gives away \"" << word << "\": " << hint;
    }
  }
}

}  // namespace
}  // namespace qx
