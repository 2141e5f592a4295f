// The store's batches (writes that belong together reach the disk together) and a file that
// another program holds locked (the caller never waits on it; nothing acknowledged is lost).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "tests/support/log_lines.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Checks what reaches the disk when writes are batched, when the process dies inside a batch and
// when another connection holds the file locked. Each test writes through one SqlitePrefStore and
// then opens a second one on the same path, because the first answers from the values it holds
// even when they are not saved. Holder plays the other program, and the order of taking and
// releasing its lock around the writes is what sets the cases apart.
class StoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs in parallel from sharing a folder.
    dir_ = fs::temp_directory_path() / ("qx-batch-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "prefs.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Holds the write lock of the store from a second connection, as another program would.
  struct Holder {
    sqlite3* db = nullptr;
    explicit Holder(const std::string& path) {
      sqlite3_open(path.c_str(), &db);
      // EXCLUSIVE takes the lock at once; a plain BEGIN would wait until the first statement that
      // needs it.
      EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void Release() {
      // Makes a second call harmless, since the destructor calls Release again after a test has
      // done so.
      if (!db) return;
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      db = nullptr;
    }
    ~Holder() { Release(); }
  };

  fs::path dir_;
  std::string path_;
};

using test::LogLines;

TEST_F(StoreFile, BatchIsSavedWhole) {
  {
    SqlitePrefStore store(path_);
    // Declared after the store, so it is destroyed first and ends the batch while the store still
    // exists.
    PrefBatch batch(store);
    store.SetInt("coins", 60);
    store.SetInt("skipped3", 1);
    store.SetInt("lastUnlockedLevel", 4);
    EXPECT_EQ(store.GetInt("coins"), 60);  // reads see the batch at once
  }
  SqlitePrefStore store(path_);
  EXPECT_EQ(store.GetInt("coins"), 60);
  EXPECT_EQ(store.GetInt("skipped3"), 1);
  EXPECT_EQ(store.GetInt("lastUnlockedLevel"), 4);
}

TEST_F(StoreFile, KillInsideABatchLeavesNoneOfIt) {
  {
    // This store is closed before the fork, because an SQLite connection must not be carried into
    // a child process.
    SqlitePrefStore store(path_);
    store.SetInt("coins", 110);
  }
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    SqlitePrefStore store(path_);
    store.BeginBatch();
    store.BeginBatch();  // nested: only the outer end saves
    store.SetInt("coins", 60);
    // Ends only the inner batch. If this saved, coins would read 60 below and not 110.
    store.EndBatch();
    store.SetInt("skipped0", 1);
    // Skips destructors, so neither the outer batch nor the store gets a chance to save on the way
    // out.
    _exit(0);  // killed before the batch ends
  }
  int status = 0;
  // The child must be gone before the file is opened again, or the checks could run ahead of its
  // writes.
  waitpid(pid, &status, 0);
  SqlitePrefStore store(path_);
  EXPECT_EQ(store.GetInt("coins"), 110);
  EXPECT_FALSE(store.HasKey("skipped0"));
}

TEST_F(StoreFile, LockedFileKeepsChangesAndSavesThemWhenItIsFree) {
  SqlitePrefStore store(path_);
  store.SetInt("coins", 1);
  LogLines log;
  Holder other(path_);
  {
    PrefBatch batch(store);
    store.SetInt("coins", 60);
    store.SetString("lastGiftTime", "-8586237700854775808");
  }
  store.SetInt("skipped2", 1);
  EXPECT_EQ(store.GetInt("coins"), 60);
  EXPECT_EQ(store.Status(), PrefStatus::Degraded);
  EXPECT_NE(store.LastError().find("locked"), std::string::npos) << store.LastError();
  EXPECT_TRUE(log.Mentions("locked by another program"));
  // With the lock still held the wait has to give up after its 50 ms and say that not everything
  // is saved.
  EXPECT_FALSE(store.WaitForWrites(50ms));
  other.Release();
  EXPECT_TRUE(store.WaitForWrites(5s)) << store.LastError();
  EXPECT_EQ(store.Status(), PrefStatus::Durable);
  EXPECT_EQ(store.LastError(), "");
  SqlitePrefStore again(path_);
  EXPECT_EQ(again.GetInt("coins"), 60);
  EXPECT_EQ(again.GetString("lastGiftTime"), "-8586237700854775808");
  EXPECT_EQ(again.GetInt("skipped2"), 1);
}

TEST_F(StoreFile, LockHeldPastExitIsReportedWithWhatWasNotSaved) {
  {
    SqlitePrefStore store(path_);
    store.SetInt("coins", 1);
  }
  Holder other(path_);
  LogLines log;
  {
    SqlitePrefStore store(path_);
    // The store is destroyed while the lock is still held, so 75 never reaches the file. The log
    // must name the key, and the 1 saved earlier must survive.
    store.SetInt("coins", 75);
  }
  EXPECT_TRUE(log.Mentions("could not be saved ('coins')")) << (log.lines.empty() ? "" : log.lines.back());
  other.Release();
  SqlitePrefStore again(path_);
  EXPECT_EQ(again.GetInt("coins"), 1);
}

TEST_F(StoreFile, ChangesMadeWhileTheWriterWaitsAreNotLost) {
  SqlitePrefStore store(path_);
  Holder other(path_);
  for (int i = 0; i < 200; ++i) store.SetInt("coins", i);
  // Written once and only under the lock, so it would be missing if later changes to coins
  // replaced the waiting ones as a whole.
  store.SetInt("lastUnlockedLevel", 9);
  other.Release();
  for (int i = 200; i < 400; ++i) store.SetInt("coins", i);  // races the writer's first save
  EXPECT_TRUE(store.WaitForWrites(5s));
  SqlitePrefStore again(path_);
  // The last of the 400 writes wins, whichever of them the writer picked up first.
  EXPECT_EQ(again.GetInt("coins"), 399);
  EXPECT_EQ(again.GetInt("lastUnlockedLevel"), 9);
}

}  // namespace
}  // namespace qx
