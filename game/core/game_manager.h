#pragma once
// The one component that survives every scene change: coins, progress, skipped marks, the level
// list, every scene change of the game, the back key and the rewarded videos.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/registry.h"
#include "engine/scene/sole_instance.h"

namespace qx {

class MobileRewardedAd;

class GameManager : public Component {
 public:
  /// The game's live one.
  static Weak<GameManager>& instance(Context& context) { return SoleInstance<GameManager>(context); }

  TemplateRef correctPrefab, wrongPrefab;
  int maxLevel = 80;
  std::vector<int> currentLanguageLevelList;
  std::vector<int> latinSkippedLevels, nonLatinSkippedLevels;
  Event<std::string> DataChangedEvent;
  int currentLevel = -1;

  int coins() const { return _coins; }
  /// Coins never go below zero.
  void setCoins(int value);
  /// Adds (or, negative, takes) coins, stopping at the top of the int range and at zero.
  void AddCoins(int delta);
  /// Adds coins together with what they pay for (`record` writes its own keys): after a crash
  /// at any moment the store holds both or neither.
  void AddCoinsWith(int delta, const std::function<void()>& record);
  int lastUnlockedLevel() const { return _lastUnlockedLevel; }
  void setLastUnlockedLevel(int value);

  void InitLevelList();
  /// The player's language choice: stored, its table loaded and the level list rebuilt at once
  /// (texts on screen change with the next scene).
  void SetLanguage(int language);
  void OpenLevel(int levelIndex);
  void OpenSettingsPanel();
  void OpenShopPanel();
  void OpenLevelsPanel();
  void OpenRateLevel();
  void LevelPassed();
  void SkipLevel();
  /// Takes `price` coins, marks the current level skipped and opens the next index; the coins,
  /// the mark and the unlocked level are saved together. Nothing happens while a scene is loading.
  void PaySkip(int price);
  bool IsLevelSkipped(int levelIndex) const;
  void SetLevelSkipped(int levelIndex);
  void SetLevelNotSkipped(int levelIndex);
  void Quit();

  // Rewarded videos.
  void ShowRewarded();
  void CoinAdWatched();
  void CreateAndLoadRewardedAd();
  MobileRewardedAd* rewardedAd() const { return rewardedAd_.get(); }

  /// Scene number of a level index, clamped to the list (what analytics and loads use).
  int SceneNumber(int levelIndex) const;
  /// The list position of the level that an index plays: past the end of the list, the last one.
  int LevelOnScreen(int levelIndex) const;
  /// The last level of the list, or an index past it: solving it finishes the game.
  bool IsLastLevel(int levelIndex) const;
  /// The number in a level scene's name ("Level12", "Level12_Turkish"); -1 for any other scene.
  static int SceneNumberOfName(const std::string& sceneName);
  /// The level whose texts a screen shows: a level scene its own, any other screen the level last
  /// opened; both -1 when there is none (start screen).
  struct ShownLevel {
    int scene = -1, index = -1;
  };
  ShownLevel LevelShown(const std::string& activeScene) const;
  /// Set by the shop; the next scene the game opens through OpenLevel offers a rewarded video.
  static bool& shopVisited(Context& context);
  /// After the scene that OpenLevel loaded is created: the one offer of a video after a shop visit.
  static void LevelOpenedThroughShop(Context& context);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  double NextDue() const override { return kNeverDue; }  // it answers the back key only
  void OnDestroy() override;
  static void Bind(Binder& b);

 private:
  void Load(const std::string& scene);
  void Enter(int index);
  void LoadLevelScene(int index);
  int _coins = 0;
  int _lastUnlockedLevel = 0;
  bool isInstance_ = false;
  std::shared_ptr<MobileRewardedAd> rewardedAd_;
  int pauseListener_ = 0;
};

}  // namespace qx
