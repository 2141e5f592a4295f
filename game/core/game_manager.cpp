#include "game/core/game_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <regex>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/services.h"
#include "engine/platform/help_overlay.h"
#include "engine/platform/prefs.h"
#include "engine/scene/engine.h"
#include "game/core/ads.h"
#include "game/core/analytics.h"
#include "game/core/audio_manager.h"
#include "game/core/pref_keys.h"
#include "game/core/strings.h"
#include "game/core/video_card.h"
#include "game/ui/loading_ring.h"
#include "game/ui/watch_ad_panel.h"

namespace qx {

void GameManager::setCoins(int value) {
  _coins = std::max(0, value);
  PrefStore::Get().SetInt(keys::coins.name, _coins);
  DataChangedEvent.Invoke("coins");
}

void GameManager::AddCoins(int delta) {
  int64_t sum = int64_t(_coins) + delta;
  setCoins(int(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

void GameManager::AddCoinsWith(int delta, const std::function<void()>& record) {
  PrefBatch batch;
  record();
  AddCoins(delta);
}

void GameManager::setLastUnlockedLevel(int value) {
  _lastUnlockedLevel = value;
  PrefStore::Get().SetInt(keys::lastUnlockedLevel.name, value);
  DataChangedEvent.Invoke("lastUnlockedLevel");
}

void GameManager::OnCreate() {
  if (auto* live = instance.Get(); live && live != this) {
    Engine::Current()->Destroy(gameObject());
    return;
  }
  instance = Weak<GameManager>(this);
  isInstance_ = true;
  Engine::Current()->DontDestroyOnLoad(object());
  auto& store = PrefStore::Get();
  Strings::StartLanguage(SystemServices::Get().PreferredLocales());
  // The desktop help speaks the player's language too.
  SetHelpWords([](const std::string& key, const std::string& english) { return Strings::Get(key).value_or(english); });
  // Stored values are brought into range here: a negative level would lock the start button for good.
  setCoins(store.GetInt(keys::coins.name, keys::coins.defaultValue));
  currentLevel = std::max(-1, store.GetInt(keys::currentLevel.name, keys::currentLevel.defaultValue));
  setLastUnlockedLevel(std::max(0, store.GetInt(keys::lastUnlockedLevel.name, keys::lastUnlockedLevel.defaultValue)));
  InitLevelList();
  // A level still on its way waits behind the ring, whatever screen asked for it.
  object().AddComponent<LoadingRing>();
}

void GameManager::InitLevelList() {
  currentLanguageLevelList.clear();
  int lang = Strings::curLang();
  auto skip = [&](const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); };
  for (int n = 0; n < maxLevel; ++n) {
    if (lang == Strings::English || lang == Strings::Turkish)
      currentLanguageLevelList.push_back(n);
    else if (lang == Strings::Spanish && !skip(latinSkippedLevels, n))
      currentLanguageLevelList.push_back(n);
    else if (lang == Strings::Japanese && !skip(nonLatinSkippedLevels, n))
      currentLanguageLevelList.push_back(n);
  }
  int count = int(currentLanguageLevelList.size());
  currentLevel = std::clamp(currentLevel, -1, std::max(-1, count - 1));
  setLastUnlockedLevel(std::clamp(_lastUnlockedLevel, 0, std::max(0, count - 1)));
}

void GameManager::SetLanguage(int language) {
  Strings::SetLanguage(language);
  InitLevelList();
}

int GameManager::SceneNumber(int levelIndex) const {
  int count = int(currentLanguageLevelList.size());
  if (count == 0) return -1;
  return currentLanguageLevelList[std::clamp(levelIndex, 0, count - 1)];
}

int GameManager::LevelOnScreen(int levelIndex) const {
  int count = int(currentLanguageLevelList.size());
  return count == 0 ? levelIndex : std::min(levelIndex, count - 1);
}

bool GameManager::IsLastLevel(int levelIndex) const {
  return !currentLanguageLevelList.empty() && levelIndex >= int(currentLanguageLevelList.size()) - 1;
}

int GameManager::SceneNumberOfName(const std::string& sceneName) {
  static const std::regex level(R"(Level(0|[1-9][0-9]{0,8})(_Turkish)?)");
  std::smatch m;
  return std::regex_match(sceneName, m, level) ? std::stoi(m[1].str()) : -1;
}

GameManager::ShownLevel GameManager::LevelShown(const std::string& activeScene) const {
  ShownLevel shown;
  if (int n = SceneNumberOfName(activeScene); n >= 0) {
    auto& list = currentLanguageLevelList;
    auto at = std::find(list.begin(), list.end(), n);
    shown.scene = n;
    shown.index = at != list.end() ? int(at - list.begin()) : LevelOnScreen(currentLevel);
  } else if (currentLevel >= 0 && !currentLanguageLevelList.empty()) {
    shown.index = LevelOnScreen(currentLevel);
    shown.scene = currentLanguageLevelList[shown.index];
  }
  return shown;
}

void GameManager::Load(const std::string& scene) {
  auto* e = Engine::Current();
  // A second request in the frame of the first would load twice; the first one wins.
  if (e->SceneLoadPending()) {
    Log::Warn("scene change to \"" + scene + "\" ignored: \"" + e->PendingSceneName() + "\" is loading");
    return;
  }
  e->LoadScene(scene);
}

void GameManager::OpenLevel(int levelIndex) {
  if (Engine::Current()->SceneLoadPending()) {
    Log::Warn("OpenLevel(" + std::to_string(levelIndex) + ") ignored: a scene is already loading");
    return;
  }
  // Into the list, as a stored level is: the next level and a skip count on from here.
  int index = std::clamp(levelIndex, -1, std::max(-1, int(currentLanguageLevelList.size()) - 1));
  Enter(index);
  LoadLevelScene(index);
}

void GameManager::Enter(int index) {
  currentLevel = index;
  // Past the end the last level plays again; the saved progress never names a level beyond it.
  int unlock = LevelOnScreen(index);
  if (_lastUnlockedLevel < unlock) setLastUnlockedLevel(unlock);
}

void GameManager::LoadLevelScene(int index) {
  std::string scene = "StartScreen";
  if (index != -1) {
    if (currentLanguageLevelList.empty()) {
      Log::Error("OpenLevel: the level list is empty");
      return;
    }
    int n = SceneNumber(index);
    Analytics::CustomEvent("LevelStarted", {{"Level", n}});
    std::string base = "Level" + std::to_string(n);
    scene = Engine::SceneExists(base + "_Turkish") ? base + "_Turkish" : base;
  }
  // Subscribed before the load: outside a frame (start-up, tests, QA commands) the scene switches at once.
  Engine::Current()->OnNextSceneLoaded([](const std::string&) { LevelOpenedThroughShop(); });
  Load(scene);
}

void GameManager::LevelOpenedThroughShop() {
  if (!shopVisited) return;
  if (auto* panel = WatchAdPanel::instance.Get()) panel->Open(WatchAdPanel::Source::c_rewarded_shop_close);
  shopVisited = false;
}

void GameManager::OpenSettingsPanel() { Load("Settings"); }
void GameManager::OpenShopPanel() { Load("Shop"); }
void GameManager::OpenLevelsPanel() { Load("Levels"); }

void GameManager::OpenRateLevel() {
  currentLevel = 4;
  if (_lastUnlockedLevel <= 3) setLastUnlockedLevel(4);
  Load("LevelRate");
}

void GameManager::LevelPassed() {
  Analytics::CustomEvent("LevelCompleted", {{"Level", SceneNumber(currentLevel)}});
  {
    PrefBatch batch;
    SetLevelNotSkipped(LevelOnScreen(currentLevel));
    PrefStore::Get().SetInt(keys::Solved(LevelOnScreen(currentLevel)), 1);
  }
  Load("NextLevel");
}

void GameManager::SkipLevel() { PaySkip(0); }

void GameManager::PaySkip(int price) {
  if (Engine::Current()->SceneLoadPending()) {
    Log::Warn("skip of level " + std::to_string(currentLevel) + " ignored: a scene is already loading");
    return;
  }
  int next = std::max(-1, currentLevel + 1);
  {
    PrefBatch batch;
    if (price != 0) AddCoins(-price);
    SetLevelSkipped(LevelOnScreen(currentLevel));
    Enter(next);
  }
  LoadLevelScene(next);
}

bool GameManager::IsLevelSkipped(int levelIndex) const {
  return PrefStore::Get().GetInt(keys::Skipped(levelIndex), 0) == 1;
}
void GameManager::SetLevelSkipped(int levelIndex) { PrefStore::Get().SetInt(keys::Skipped(levelIndex), 1); }
void GameManager::SetLevelNotSkipped(int levelIndex) { PrefStore::Get().SetInt(keys::Skipped(levelIndex), 0); }

void GameManager::Quit() { SystemServices::Get().SendToBackground(); }

void GameManager::OnUpdate() {
  if (!isInstance_ || !GetInput().backPressed) return;
  // Over a video the back key closes the video, like its close button, and nothing else.
  if (VideoCard* card = VideoCard::Showing()) {
    card->Close();
    return;
  }
  const std::string& scene = Engine::Current()->ActiveSceneName();
  if (scene == "StartScreen") {
    Quit();
  } else if (scene != "Levels" && scene != "LevelRate" && scene.size() > 5 && scene.compare(0, 5, "Level") == 0) {
    OpenLevel(currentLevel - 1);
  } else {
    // Menus, and the rate prompt ("not now"), go on to the current level: after the prompt the next one.
    OpenLevel(currentLevel);
  }
}

void GameManager::OnStart() {
  if (!isInstance_) return;
  SystemServices::Get().SetTargetFrameRate(60);
  AdSettings settings = LoadAdSettings();
  MobileAds::Get().Initialize(settings.mobileAppId);
  CreateAndLoadRewardedAd();
  auto& mediation = MediationAds::Get();
  mediation.Init(settings.mediationAppKey);
  mediation.SetNetworkTracking(true);
  mediation.ValidateIntegration();
  // The services report on their own threads: the reward is paid on the main thread.
  Weak<GameManager> self(this);
  mediation.onRewarded = [self] {
    MainThread::Post([self] {
      if (auto* gm = self.Get()) gm->CoinAdWatched();
    });
  };
  mediation.onOpened = mediation.onClosed = mediation.onStarted = mediation.onEnded = [] {};
  mediation.onAvailabilityChanged = [](bool) {};
  mediation.onShowFailed = [](const std::string&) {};
  InitSocialNetwork();
  SystemServices::Get().OnPause.AddListener(this, [](bool paused) { MediationAds::Get().OnApplicationPause(paused); });
}

void GameManager::CreateAndLoadRewardedAd() {
  AdSettings settings = LoadAdSettings();
  rewardedAd_ = std::shared_ptr<MobileRewardedAd>(MobileAds::Get().CreateRewardedAd(settings.mobileRewardedUnitId));
  if (!rewardedAd_) return;
  Weak<GameManager> self(this);
  rewardedAd_->onLoaded = [] {};
  rewardedAd_->onUserEarnedReward = [self] {
    MainThread::Post([self] {
      if (auto* gm = self.Get()) gm->CoinAdWatched();
    });
  };
  rewardedAd_->onClosed = [self] {
    MainThread::Post([self] {
      if (auto* gm = self.Get()) gm->CreateAndLoadRewardedAd();
    });
  };
  rewardedAd_->LoadAd();
}

void GameManager::ShowRewarded() {
  if (MediationAds::Get().IsRewardedVideoAvailable()) {
    MediationAds::Get().ShowRewardedVideo();
    return;
  }
  if (rewardedAd_ && rewardedAd_->IsLoaded()) rewardedAd_->Show();
}

void GameManager::CoinAdWatched() {
  if (auto* am = AudioManager::instance.Get()) am->PlaySound(SoundType::getCouns);
  AddCoins(25);
}

void GameManager::OnDestroy() {
  if (isInstance_ && instance.Get() == this) instance = {};
}

void GameManager::Bind(Binder& b) {
  b.Field("correctPrefab", &GameManager::correctPrefab)
      .Field("wrongPrefab", &GameManager::wrongPrefab)
      .Field("maxLevel", &GameManager::maxLevel)
      .Field("latinSkippedLevels", &GameManager::latinSkippedLevels)
      .Field("nonLatinSkippedLevels", &GameManager::nonLatinSkippedLevels)
      .Method("OpenSettingsPanel", &GameManager::OpenSettingsPanel)
      .Method("OpenShopPanel", &GameManager::OpenShopPanel)
      .Method("OpenLevelsPanel", &GameManager::OpenLevelsPanel)
      .Method("LevelPassed", &GameManager::LevelPassed)
      .Method("SkipLevel", &GameManager::SkipLevel)
      .Method("ShowRewarded", &GameManager::ShowRewarded)
      .Method("OpenLevel", &GameManager::OpenLevel);
}

QX_COMPONENT(GameManager);

}  // namespace qx
