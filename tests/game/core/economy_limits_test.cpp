// The coin balance stays in range, stored values are brought into range on read, and every change
// that belongs together reaches the store in one batch.
#include <climits>

#include "game/core/game_manager.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

// Records which writes happened inside which outermost batch (0: outside any batch).
class BatchRecorder : public PrefStore {
 public:
  // The wrapped store is not owned and must outlive the recorder. Reads and writes pass through to
  // it, so the game plays on the same values.
  explicit BatchRecorder(PrefStore& inner) : inner_(inner) {}
  int GetInt(const std::string& k, int d) override { return inner_.GetInt(k, d); }
  std::string GetString(const std::string& k, const std::string& d) override { return inner_.GetString(k, d); }
  bool HasKey(const std::string& k) override { return inner_.HasKey(k); }
  // The comma runs Note first, then the write itself.
  void SetInt(const std::string& k, int v) override { Note(k), inner_.SetInt(k, v); }
  void SetString(const std::string& k, const std::string& v) override { Note(k), inner_.SetString(k, v); }
  void DeleteKey(const std::string& k) override { Note(k), inner_.DeleteKey(k); }
  void DeleteAll() override { inner_.DeleteAll(); }
  std::vector<std::string> Keys() override { return inner_.Keys(); }
  PrefStatus Status() const override { return inner_.Status(); }
  void BeginBatch() override {
    // Only the outermost begin takes a new number: begin, begin, end, end, begin gives batch 1 for
    // the nested pair and 2 for the last. Batches are counted here and not passed on to the inner
    // store.
    if (depth_++ == 0) ++batch_;
  }
  void EndBatch() override { --depth_; }

  std::map<std::string, int> batchOf;  // key -> batch number of its last write

 private:
  // A later write of the same key replaces its number, and one outside any batch sets it to 0.
  void Note(const std::string& key) { batchOf[key] = depth_ > 0 ? batch_ : 0; }
  PrefStore& inner_;
  int depth_ = 0, batch_ = 0;
};

class EconomyLimitsTest : public GameTest {};

TEST_F(EconomyLimitsTest, CoinsStopAtTheTopOfTheRangeAndAtZero) {
  struct Case {
    const char* name;
    int start, delta, want;
  };
  // INT_MAX - 10 + 25 does not fit an int, so the sum has to be limited without overflowing;
  // INT_MIN has no positive counterpart to subtract.
  const Case cases[] = {
      {"a video near the top", INT_MAX - 10, 25, INT_MAX},
      {"the gift at the top", INT_MAX, 10, INT_MAX},
      {"a reward that just fits", INT_MAX - 50, 50, INT_MAX},
      {"a price larger than the balance", 30, -50, 0},
      {"the lowest delta", 5, INT_MIN, 0},
  };
  GameManager* gm = MakeManager();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gm->setCoins(c.start);
    gm->AddCoins(c.delta);
    EXPECT_EQ(gm->coins(), c.want);
    EXPECT_EQ(store.GetInt("coins"), c.want);
  }
  // Any ad reward of 3 coins or more must end exactly at the top.
  gm->setCoins(INT_MAX - 3);
  gm->CoinAdWatched();
  EXPECT_EQ(gm->coins(), INT_MAX);
  gm->setCoins(-7);
  EXPECT_EQ(gm->coins(), 0);
  EXPECT_EQ(store.GetInt("coins"), 0) << "the store must hold the balance the game plays with";
}

TEST_F(EconomyLimitsTest, StoredValuesOutOfRangeAreBroughtIntoRangeOnRead) {
  struct Case {
    const char* name;
    int coins, unlocked, current;
    int wantCoins, wantUnlocked, wantCurrent;
  };
  // The fixture's manager has maxLevel 8, so the last index is 7. The current level may be -1, but
  // the unlocked level goes no lower than 0.
  const Case cases[] = {
      {"a negative unlocked level", 40, -1, -1, 40, 0, -1},
      {"the lowest values", INT_MIN, INT_MIN, INT_MIN, 0, 0, -1},
      {"past the end of the list", 5, INT_MAX, INT_MAX, 5, 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old game goes before the store is rewritten, and the new manager is made only after the
    // values are in place.
    Restart();
    store.DeleteAll();
    store.SetInt("coins", c.coins);
    store.SetInt("lastUnlockedLevel", c.unlocked);
    store.SetInt("currentLevel", c.current);
    GameManager* gm = MakeManager();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->coins(), c.wantCoins);
    EXPECT_EQ(gm->lastUnlockedLevel(), c.wantUnlocked);
    EXPECT_EQ(gm->currentLevel, c.wantCurrent);
    // The corrected level is also written back, not just held in memory.
    EXPECT_EQ(store.GetInt("lastUnlockedLevel"), c.wantUnlocked);
    // The start button opens lastUnlockedLevel.
    gm->OpenLevel(gm->lastUnlockedLevel());
    EXPECT_EQ(engine->ActiveSceneName(), "Level" + std::to_string(c.wantUnlocked));
  }
}

TEST_F(EconomyLimitsTest, ASkipSavesItsCoinsMarkAndUnlockedLevelTogether) {
  GameManager* gm = MakeManager();
  gm->OpenLevel(2);
  BatchRecorder recorder(store);
  // The recorder goes in after OpenLevel, so that call's writes are not noted. The later setCoins
  // is noted, but PaySkip's own write of "coins" replaces its number.
  PrefStore::Set(ctx(), &recorder);
  gm->setCoins(80);
  gm->PaySkip(50);
  // The real store goes back before the recorder leaves scope, because Set is given a pointer to
  // it.
  PrefStore::Set(ctx(), &store);
  EXPECT_EQ(gm->coins(), 30);
  EXPECT_EQ(gm->currentLevel, 3);
  EXPECT_EQ(engine->ActiveSceneName(), "Level3");
  int batch = recorder.batchOf["coins"];
  // A key never written reads as 0 from the map, so equal numbers alone would not prove a shared
  // batch.
  EXPECT_NE(batch, 0);
  EXPECT_EQ(recorder.batchOf["skipped2"], batch);
  EXPECT_EQ(recorder.batchOf["lastUnlockedLevel"], batch);
}

TEST_F(EconomyLimitsTest, CoinsAndWhatTheyPayForAreSavedTogether) {
  GameManager* gm = MakeManager();
  BatchRecorder recorder(store);
  PrefStore::Set(ctx(), &recorder);
  // The callback's write has to land in the same batch as the coins.
  gm->AddCoinsWith(10, [this] { PrefStore::In(ctx()).SetString("lastGiftTime", "-8586237700854775808"); });
  PrefStore::Set(ctx(), &store);
  // A fresh store starts with 50 coins, and the gift adds 10.
  EXPECT_EQ(gm->coins(), 60);
  EXPECT_NE(recorder.batchOf["coins"], 0);
  EXPECT_EQ(recorder.batchOf["coins"], recorder.batchOf["lastGiftTime"]);
}

}  // namespace
}  // namespace qx::test
