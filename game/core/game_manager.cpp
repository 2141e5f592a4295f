/*
 * Keeps the player's coins and level progress in memory and in the preference store, and turns
 * requests to open, pass or skip a level into scene loads. A level is an index into the list that
 * InitLevelList builds for the current language; SceneNumber turns it into the number in the
 * scene's name. OpenLevel and PaySkip run Enter, which moves progress, before LoadLevelScene, and
 * both give up early while a load is pending. Rewarded videos of two ad services end in
 * CoinAdWatched on the main thread. A second manager destroys itself in OnCreate, and isInstance_
 * keeps its later callbacks idle.
 */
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

namespace {
// Lives in the context rather than in the manager, so the static methods reach it without a live
// manager.
struct ShopVisit {
  bool visited = false;
};
}  // namespace

// Memory and store are both up to date before the event, which is raised even when the value has
// not changed.
void GameManager::setCoins(int value) {
  _coins = std::max(0, value);
  PrefStore::In(context()).SetInt(keys::coins.name, _coins);
  DataChangedEvent.Invoke("coins");
}

void GameManager::AddCoins(int delta) {
  // Summed in 64 bits: 2147483640 + 25 would overflow an int, and here it stops at 2147483647.
  int64_t sum = int64_t(_coins) + delta;
  setCoins(int(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

void GameManager::AddCoinsWith(int delta, const std::function<void()>& record) {
  // Must stay open across both writes; ending it between them would let one be saved without the
  // other.
  PrefBatch batch(PrefStore::In(context()));
  record();
  AddCoins(delta);
}

// Stores the value as given, lower ones too; keeping it in range, or only raising it, is up to the
// callers.
void GameManager::setLastUnlockedLevel(int value) {
  _lastUnlockedLevel = value;
  PrefStore::In(context()).SetInt(keys::lastUnlockedLevel.name, value);
  DataChangedEvent.Invoke("lastUnlockedLevel");
}

void GameManager::OnCreate() {
  // The duplicate leaves before isInstance_ is set and before it touches the store or the shared
  // slot.
  if (auto* live = instance(context()).Get(); live && live != this) {
    engine()->Destroy(gameObject());
    return;
  }
  instance(context()) = Weak<GameManager>(this);
  isInstance_ = true;
  engine()->DontDestroyOnLoad(object());
  auto& store = PrefStore::In(context());
  // Has to precede InitLevelList, which picks the levels by the current language.
  Strings::In(context()).StartLanguage(context().services().PreferredLocales());
  // The desktop help speaks the player's language too.
  SetHelpWords(context(), [&strings = Strings::In(context())](const std::string& key, const std::string& english) {
    return strings.Get(key).value_or(english);
  });
  // Stored values are brought into range here: a negative level would lock the start button for good.
  setCoins(store.GetInt(keys::coins.name, keys::coins.defaultValue));
  // Only the lower end is fixed here, -1 being the start screen; the upper end needs the list and
  // is applied in InitLevelList.
  currentLevel = std::max(-1, store.GetInt(keys::currentLevel.name, keys::currentLevel.defaultValue));
  setLastUnlockedLevel(std::max(0, store.GetInt(keys::lastUnlockedLevel.name, keys::lastUnlockedLevel.defaultValue)));
  InitLevelList();
  // A level still on its way waits behind the ring, whatever screen asked for it.
  object().AddComponent<LoadingRing>();
}

// Positions in the list are the level indices, so a skipped scene shifts those after it: with
// maxLevel 5 and scene 2 skipped the list is 0, 1, 3, 4, and index 2 plays scene 3. A language not
// named here gets an empty list.
void GameManager::InitLevelList() {
  currentLanguageLevelList.clear();
  int lang = Strings::In(context()).curLang();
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
  // An index kept from a longer list is pulled back to the last entry; an empty list leaves -1
  // here and 0 for the unlocked level.
  currentLevel = std::clamp(currentLevel, -1, std::max(-1, count - 1));
  setLastUnlockedLevel(std::clamp(_lastUnlockedLevel, 0, std::max(0, count - 1)));
}

void GameManager::SetLanguage(int language) {
  Strings::In(context()).SetLanguage(language);
  InitLevelList();
}

// With the list 0, 1, 3, 4, index 2 gives 3, index 9 gives 4 and index -1 gives 0. An empty list
// gives -1.
int GameManager::SceneNumber(int levelIndex) const {
  int count = int(currentLanguageLevelList.size());
  if (count == 0) return -1;
  return currentLanguageLevelList[std::clamp(levelIndex, 0, count - 1)];
}

// Only the upper end is limited, so -1 comes back unchanged.
int GameManager::LevelOnScreen(int levelIndex) const {
  int count = int(currentLanguageLevelList.size());
  return count == 0 ? levelIndex : std::min(levelIndex, count - 1);
}

bool GameManager::IsLastLevel(int levelIndex) const {
  return !currentLanguageLevelList.empty() && levelIndex >= int(currentLanguageLevelList.size()) - 1;
}

int GameManager::SceneNumberOfName(const std::string& sceneName) {
  // At most nine digits are accepted, which keeps std::stoi within int. "Level07" and "LevelRate"
  // do not match and give -1.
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
    // A level scene outside the current language's list has no position of its own, so it borrows
    // that of the current level, while scene keeps the number from the name.
    shown.index = at != list.end() ? int(at - list.begin()) : LevelOnScreen(currentLevel);
  } else if (currentLevel >= 0 && !currentLanguageLevelList.empty()) {
    shown.index = LevelOnScreen(currentLevel);
    shown.scene = currentLanguageLevelList[shown.index];
  }
  return shown;
}

void GameManager::Load(const std::string& scene) {
  auto* e = engine();
  // A second request in the frame of the first would load twice; the first one wins.
  if (e->SceneLoadPending()) {
    Log::Warn("scene change to \"" + scene + "\" ignored: \"" + e->PendingSceneName() + "\" is loading");
    return;
  }
  e->LoadScene(scene);
}

void GameManager::OpenLevel(int levelIndex) {
  // Checked before Enter: Load would refuse the scene anyway, but currentLevel and the unlocked
  // level would already have moved.
  if (engine()->SceneLoadPending()) {
    Log::Warn("OpenLevel(" + std::to_string(levelIndex) + ") ignored: a scene is already loading");
    return;
  }
  // Into the list, as a stored level is: the next level and a skip count on from here.
  int index = std::clamp(levelIndex, -1, std::max(-1, int(currentLanguageLevelList.size()) - 1));
  Enter(index);
  LoadLevelScene(index);
}

// currentLevel may lie one or more past the end after PaySkip. With 80 levels, index 80 is kept as
// 80 while level 79 is unlocked. Going back to an earlier level never lowers the unlocked one.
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
    Analytics::In(context()).CustomEvent("LevelStarted", {{"Level", n}});
    std::string base = "Level" + std::to_string(n);
    // For n = 12 this is "Level12_Turkish" when such a scene exists, otherwise "Level12".
    scene = engine()->SceneExists(base + "_Turkish") ? base + "_Turkish" : base;
  }
  // Subscribed before the load: outside a frame (start-up, tests, QA commands) the scene switches at once.
  engine()->OnNextSceneLoaded([&game = context()](const std::string&) { LevelOpenedThroughShop(game); });
  Load(scene);
}

bool& GameManager::shopVisited(Context& context) { return context.Part<ShopVisit>().visited; }

void GameManager::LevelOpenedThroughShop(Context& context) {
  if (!shopVisited(context)) return;
  if (auto* panel = WatchAdPanel::instance(context).Get()) panel->Open(WatchAdPanel::Source::c_rewarded_shop_close);
  // Cleared even when no panel was found, so one shop visit leads to at most one offer.
  shopVisited(context) = false;
}

void GameManager::OpenSettingsPanel() { Load("Settings"); }
void GameManager::OpenShopPanel() { Load("Shop"); }
void GameManager::OpenLevelsPanel() { Load("Levels"); }

// Index 4 becomes current already here, so the back key on the prompt opens the level after it.
void GameManager::OpenRateLevel() {
  currentLevel = 4;
  if (_lastUnlockedLevel <= 3) setLastUnlockedLevel(4);
  Load("LevelRate");
}

// Does not move currentLevel on. The marks are stored by list position and the analytics event
// carries the scene number; for an index past the end both refer to the last level.
void GameManager::LevelPassed() {
  Analytics::In(context()).CustomEvent("LevelCompleted", {{"Level", SceneNumber(currentLevel)}});
  {
    PrefBatch batch(PrefStore::In(context()));
    SetLevelNotSkipped(LevelOnScreen(currentLevel));
    PrefStore::In(context()).SetInt(keys::Solved(LevelOnScreen(currentLevel)), 1);
  }
  Load("NextLevel");
}

void GameManager::SkipLevel() { PaySkip(0); }

// The caller has to check that the balance covers the price, since AddCoins stops at zero instead
// of refusing.
void GameManager::PaySkip(int price) {
  if (engine()->SceneLoadPending()) {
    Log::Warn("skip of level " + std::to_string(currentLevel) + " ignored: a scene is already loading");
    return;
  }
  // Not limited to the list, unlike in OpenLevel: skipping the last level moves the index past the
  // end and plays that level again.
  int next = std::max(-1, currentLevel + 1);
  {
    PrefBatch batch(PrefStore::In(context()));
    if (price != 0) AddCoins(-price);
    // Has to come before Enter, which overwrites currentLevel; afterwards the mark would land on
    // the next level.
    SetLevelSkipped(LevelOnScreen(currentLevel));
    Enter(next);
  }
  // Outside the batch, because the load may switch scenes at once and the new scene's own writes
  // do not belong to the skip.
  LoadLevelScene(next);
}

bool GameManager::IsLevelSkipped(int levelIndex) const {
  return PrefStore::In(context()).GetInt(keys::Skipped(levelIndex), 0) == 1;
}
void GameManager::SetLevelSkipped(int levelIndex) { PrefStore::In(context()).SetInt(keys::Skipped(levelIndex), 1); }
void GameManager::SetLevelNotSkipped(int levelIndex) { PrefStore::In(context()).SetInt(keys::Skipped(levelIndex), 0); }

void GameManager::Quit() { context().services().SendToBackground(); }

void GameManager::OnUpdate() {
  if (!isInstance_ || !GetInput().backPressed) return;
  // Over a video the back key closes the video, like its close button, and nothing else.
  if (VideoCard* card = VideoCard::Showing(context())) {
    card->Close();
    return;
  }
  const std::string& scene = engine()->ActiveSceneName();
  if (scene == "StartScreen") {
    Quit();
  } else if (scene != "Levels" && scene != "LevelRate" && scene.size() > 5 && scene.compare(0, 5, "Level") == 0) {
    // From index 0 this asks for -1, which loads the start screen. "Levels" and "LevelRate" share
    // the prefix and are therefore excluded by name above.
    OpenLevel(currentLevel - 1);
  } else {
    // Menus, and the rate prompt ("not now"), go on to the current level: after the prompt the next one.
    OpenLevel(currentLevel);
  }
}

void GameManager::OnStart() {
  if (!isInstance_) return;
  context().services().SetTargetFrameRate(60);
  AdSettings settings = LoadAdSettings(context());
  MobileAds::In(context()).Initialize(settings.mobileAppId);
  CreateAndLoadRewardedAd();
  auto& mediation = MediationAds::In(context());
  mediation.Init(settings.mediationAppKey);
  mediation.SetNetworkTracking(true);
  mediation.ValidateIntegration();
  // The services report on their own threads: the reward is paid on the main thread.
  Weak<GameManager> self(this);
  // The handlers keep their own copy of the queue, so they can post without going through the
  // manager.
  auto queue = context().sharedMainThread();
  mediation.onRewarded = [self, queue] {
    queue->Post([self] {
      // The weak reference is resolved only when the task runs, so a manager destroyed in the
      // meantime is passed over.
      if (auto* gm = self.Get()) gm->CoinAdWatched();
    });
  };
  mediation.onOpened = mediation.onClosed = mediation.onStarted = mediation.onEnded = [] {};
  mediation.onAvailabilityChanged = [](bool) {};
  mediation.onShowFailed = [](const std::string&) {};
  InitSocialNetwork();
  context().services().OnPause.AddListener(
      this, [this](bool paused) { MediationAds::In(context()).OnApplicationPause(paused); });
}

// Called at start and again after each closed video, replacing the ad just shown with a fresh one.
void GameManager::CreateAndLoadRewardedAd() {
  AdSettings settings = LoadAdSettings(context());
  rewardedAd_ =
      std::shared_ptr<MobileRewardedAd>(MobileAds::In(context()).CreateRewardedAd(settings.mobileRewardedUnitId));
  if (!rewardedAd_) return;
  Weak<GameManager> self(this);
  auto queue = context().sharedMainThread();
  rewardedAd_->onLoaded = [] {};
  rewardedAd_->onUserEarnedReward = [self, queue] {
    queue->Post([self] {
      if (auto* gm = self.Get()) gm->CoinAdWatched();
    });
  };
  // Posting also means that the old ad is not replaced from inside its own callback.
  rewardedAd_->onClosed = [self, queue] {
    queue->Post([self] {
      if (auto* gm = self.Get()) gm->CreateAndLoadRewardedAd();
    });
  };
  // Comes last, so that the handlers are in place before the ad can report anything.
  rewardedAd_->LoadAd();
}

// The mediation service goes first and the single ad is the fallback; with neither ready, nothing
// happens. The coins come later, from the reward handlers, not from this call.
void GameManager::ShowRewarded() {
  if (MediationAds::In(context()).IsRewardedVideoAvailable()) {
    MediationAds::In(context()).ShowRewardedVideo();
    return;
  }
  if (rewardedAd_ && rewardedAd_->IsLoaded()) rewardedAd_->Show();
}

// The sound is optional, the coins are not: without an audio manager 100 coins still become 125.
void GameManager::CoinAdWatched() {
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::getCouns);
  AddCoins(25);
}

void GameManager::OnDestroy() {
  // The slot is emptied only by the manager it points to, so a dying duplicate leaves the live one
  // registered.
  if (isInstance_ && instance(context()).Get() == this) instance(context()) = {};
}

// Coins and progress are not bound, as OnCreate takes them from the store.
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
