#pragma once
// Every key the game keeps in the preference store, with its type and default: the save format.
#include <string>

namespace qx::keys {

enum class Kind { Int, String, Presence };

struct Key {
  const char* name;
  Kind kind;
  int defaultValue;  ///< for Int keys
};

inline constexpr Key coins{"coins", Kind::Int, 50};
inline constexpr Key lastUnlockedLevel{"lastUnlockedLevel", Kind::Int, 0};
inline constexpr Key currentLevel{"currentLevel", Kind::Int, -1};            ///< read at start, never written
inline constexpr Key lastGiftTime{"lastGiftTime", Kind::Presence, 0};        ///< string, gift-time encoding
inline constexpr Key facebookClaimed{"facebookClaimed", Kind::Presence, 0};  ///< int 1 once claimed
inline constexpr Key instagramClaimed{"instagramClaimed", Kind::Presence, 0};
inline constexpr Key shareClaimed{"shareClaimed", Kind::Presence, 0};
inline constexpr Key soundOn{"soundOn", Kind::Int, 1};  ///< on only when it equals 1
inline constexpr Key musicOn{"musicOn", Kind::Int, 1};
inline constexpr Key lang{"lang", Kind::Int, 10};  ///< written by SetLanguage, read at start

/// "skipped" + level index in plain decimal; 1 = skipped and not solved since.
inline std::string Skipped(int levelIndex) { return "skipped" + std::to_string(levelIndex); }
/// "solved" + level index; 1 once the level was solved (kept, also when it is skipped on a replay).
/// Saves from before it was kept know a solved level by its "skipped" key set back to 0.
inline std::string Solved(int levelIndex) { return "solved" + std::to_string(levelIndex); }
/// "hinted" + level index; 1 once a hint was bought for that level (kept, also after solving).
/// Saves from before it was kept have none: their levels count as solved without a hint.
inline std::string Hinted(int levelIndex) { return "hinted" + std::to_string(levelIndex); }

inline constexpr Key all[] = {
    coins,        lastUnlockedLevel, currentLevel, lastGiftTime, facebookClaimed, instagramClaimed,
    shareClaimed, soundOn,           musicOn,      lang};

}  // namespace qx::keys
