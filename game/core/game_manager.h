#pragma once
// The one component that survives every scene change: coins, progress, skipped marks, the level
// list, every scene change of the game, the back key and the rewarded videos.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/registry.h"

namespace qx {

class MobileRewardedAd;

class GameManager : public Component {
 public:
  static inline Weak<GameManager> instance;

  TemplateRef correctPrefab, wrongPrefab;
  int maxLevel = 80;
  std::vector<int> currentLanguageLevelList;
  std::vector<int> latinSkippedLevels, nonLatinSkippedLevels;
  Event<std::string> DataChangedEvent;
  int currentLevel = -1;

  int coins() const { return _coins; }
  void setCoins(int value);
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
  bool IsLevelSkipped(int levelIndex) const;
  void SetLevelSkipped(int levelIndex);
  void SetLevelNotSkipped(int levelIndex);
  static void Quit();

  // Rewarded videos.
  void ShowRewarded();
  void CoinAdWatched();
  void CreateAndLoadRewardedAd();
  MobileRewardedAd* rewardedAd() const { return rewardedAd_.get(); }

  /// Scene number of a level index, clamped to the list (what analytics and loads use).
  int SceneNumber(int levelIndex) const;
  /// Set by the shop; the next scene opened through OpenLevel offers a rewarded video.
  static inline bool shopVisited = false;
  /// After the scene that OpenLevel loaded is created: the one offer of a video after a shop visit.
  static void LevelOpenedThroughShop();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  static void Bind(Binder& b);

 private:
  void Load(const std::string& scene);
  int _coins = 0;
  int _lastUnlockedLevel = 0;
  bool isInstance_ = false;
  std::shared_ptr<MobileRewardedAd> rewardedAd_;
  int pauseListener_ = 0;
};

}  // namespace qx
