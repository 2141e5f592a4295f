// The saved game's file under the game's feet: a file from a newer version is read and never
// written, a row this version cannot read is never written over, and a file deleted or replaced
// while the game runs is noticed, reopened and given back every value the game holds.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "tests/support/log_lines.h"

namespace qx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Prepares or swaps the store's file behind its back and checks both what the store tells the game
// and what is on disk afterwards. RawSql writes files this version would not write, while
// ReadBytes and RawValue look at the result without going through the store. Each test keeps its
// store in an inner scope, so that closing it, which may write too, is over before the file is
// examined. The replacement tests cross three ways to change the file with three ways for the
// store to notice.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Returns nothing because the ASSERT macros need a void function. A failed one leaves only this
// helper, and the calling test goes on.
void RawSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  // Copied before the buffer is freed, and guarded because a std::string cannot be made from a
  // null pointer.
  std::string msg = err ? err : "";
  sqlite3_free(err);
  // Closed before the result is asserted, so a failing statement does not leave a connection open
  // on the file.
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// The value column of a row as SQLite holds it ("" when there is no such row).
std::string RawValue(const fs::path& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::string out;
  // Read-only, so looking at a missing file does not create it.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    // Fails when there is no prefs table, which also gives "". The test with another layout relies
    // on that.
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      // SQLite turns a number into text here, so an integer row of 3000000000 comes back as
      // "3000000000".
      if (sqlite3_step(stmt) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    // The statement has to go before the connection, as sqlite3_close refuses while one is still
    // open.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return out;
}

using test::LogLines;

// Gives each test an empty folder and a path with no file yet, so a test can put its own file
// there before a store opens it. Logging is quiet meanwhile; tests read the lines through
// LogLines.
class SavedGameFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qx-file-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = dir_ / "prefs.db";
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::SetQuiet(false);
    fs::remove_all(dir_);
  }

  fs::path dir_;
  fs::path path_;
};

// --- A file from a newer version ---

struct NewerCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* sql;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const NewerCase& c, std::ostream* os) { *os << c.name; }

class NewerFile : public SavedGameFile, public ::testing::WithParamInterface<NewerCase> {};

TEST_P(NewerFile, IsReadLeftAsItIsAndPlayedInMemory) {
  RawSql(path_, GetParam().sql);
  // Taken after RawSql has closed its connection and before the store opens the file, so any later
  // difference comes from the store.
  const std::string before = ReadBytes(path_);
  LogLines log;
  {
    SqlitePrefStore store(path_.string());
    EXPECT_TRUE(store.NeedsNewerVersion());
    EXPECT_EQ(store.Status(), PrefStatus::Degraded);
    // The 11 comes from the file, as the default here is 0.
    EXPECT_EQ(store.GetInt("lastUnlockedLevel", 0), 11) << "what this version can read is played with";
    store.SetInt("coins", 25);
    store.SetInt("lastUnlockedLevel", 12);
    EXPECT_EQ(store.GetInt("coins", 0), 25);
    EXPECT_FALSE(store.WaitForWrites(100ms)) << "nothing was saved";
    EXPECT_EQ(store.MovedAsideTo(), "");
  }
  // Compared with == inside EXPECT_TRUE so that a failure prints the message and not two binary
  // files.
  EXPECT_TRUE(ReadBytes(path_) == before) << "the newer file was written";
  // The two cases are reported in different words, and either will do.
  EXPECT_TRUE(log.Mentions("newer version") || log.Mentions("does not know")) << testing::PrintToString(log.lines);
}

// Each case is newer in one way only: the first by user_version 2, the second by an extra column
// while user_version stays 1. Both hold lastUnlockedLevel 11, which the test reads back, and a
// number beyond 2147483647, the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Versions, NewerFile,
    ::testing::Values(
        NewerCase{"NewerSchemaVersion",
                  "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                  "INSERT INTO prefs VALUES ('coins', 'int', 3000000000), ('lastUnlockedLevel', 'int', 11);"
                  "PRAGMA user_version = 2"},
        NewerCase{"ColumnThisVersionDoesNotKnow",
                  "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL,"
                  "  wide INTEGER NOT NULL);"
                  "INSERT INTO prefs VALUES ('coins', 'int', 40, 3000000000), ('lastUnlockedLevel', 'int', 11, 0);"
                  "PRAGMA user_version = 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A newer file whose table this version cannot read at all is not taken for a corrupt one: it
// stays where it is (a newer game finds it after the update).
TEST_F(SavedGameFile, NewerFileOfAnotherLayoutIsNotMovedAside) {
  RawSql(path_, "CREATE TABLE settings (name, data); PRAGMA user_version = 3");
  {
    SqlitePrefStore store(path_.string());
    EXPECT_EQ(store.MovedAsideTo(), "");
    EXPECT_TRUE(store.NeedsNewerVersion());
    store.SetInt("coins", 50);
  }
  EXPECT_TRUE(fs::exists(path_));
  // The change to coins stayed in memory. Had the store added its own table to this file, 50 would
  // be found here.
  EXPECT_EQ(RawValue(path_, "coins"), "");
}

// --- Rows this version cannot read ---

TEST_F(SavedGameFile, RowThisVersionCannotReadIsNeverWrittenOver) {
  // The file has the usual columns and user_version 1, so only single rows are in doubt:
  // 3000000000 does not fit a 32-bit int, and the lastGiftTime row has the type 'text'. The
  // lastUnlockedLevel row is readable and serves as the control.
  RawSql(path_,
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
         "INSERT INTO prefs VALUES ('coins', 'int', 3000000000), ('lastUnlockedLevel', 'int', 11),"
         "  ('lastGiftTime', 'text', 'tomorrow'); PRAGMA user_version = 1");
  LogLines log;
  {
    SqlitePrefStore store(path_.string());
    EXPECT_FALSE(store.NeedsNewerVersion()) << "nothing is lost until the game changes such a value";
    // The unreadable row counts as absent for the game, so the default is returned.
    EXPECT_EQ(store.GetInt("coins", 50), 50);
    // What the game does at start and with a purchase: the default, then the balance after it.
    store.SetInt("coins", 50);
    store.SetInt("coins", 25);
    store.SetString("lastGiftTime", "-8586237700854775808");
    store.SetInt("lastUnlockedLevel", 12);
    EXPECT_EQ(store.GetInt("coins", 0), 25);
    // False when the file was opened and true now, because the game has since changed values whose
    // rows must not be replaced.
    EXPECT_TRUE(store.NeedsNewerVersion());
    EXPECT_EQ(store.Status(), PrefStatus::Degraded);
    // One value that cannot be saved is enough to make the wait fail, even though
    // lastUnlockedLevel does reach the file.
    EXPECT_FALSE(store.WaitForWrites(100ms)) << "the coins were not saved";
  }
  EXPECT_EQ(RawValue(path_, "coins"), "3000000000");
  EXPECT_EQ(RawValue(path_, "lastGiftTime"), "tomorrow");
  EXPECT_EQ(RawValue(path_, "lastUnlockedLevel"), "12") << "the values this version reads are still saved";
  EXPECT_TRUE(log.Mentions("'coins' cannot be read by this version")) << testing::PrintToString(log.lines);
}

// --- The file deleted or replaced while the game runs ---

struct Replacement {
  const char* name;
  // Runs while the store is open, so the store is left with a connection to a file that is no
  // longer at path.
  std::function<void(const fs::path& path, const fs::path& dir)> act;
  bool keepsOthers;  // the new file brings a value of its own, which stays
};

// A moment at which the store can find out that its file has changed. Each one has to work alone,
// so a test uses exactly one.
struct Notice {
  const char* name;
  std::function<bool(SqlitePrefStore&)> act;  // false when the store says it did not save
};

void PrintTo(const Replacement& r, std::ostream* os) { *os << r.name; }
void PrintTo(const Notice& n, std::ostream* os) { *os << n.name; }

class ReplacedFile : public SavedGameFile, public ::testing::WithParamInterface<std::tuple<Replacement, Notice>> {};

TEST_P(ReplacedFile, IsReopenedAndGetsEveryValueTheGameHolds) {
  // References into the parameter, which GoogleTest keeps alive for the whole test.
  const auto& [replace, notice] = GetParam();
  LogLines log;
  {
    SqlitePrefStore store(path_.string());
    store.SetInt("coins", 120);
    store.SetInt("skipped4", 1);
    store.SetString("lastGiftTime", "-8586237700854775808");
    replace.act(path_, dir_);
    EXPECT_TRUE(notice.act(store)) << store.LastError();
    // Durable means that the notice alone was enough to reopen the file and save; the write below
    // comes after this check.
    EXPECT_EQ(store.Status(), PrefStatus::Durable) << store.LastError();
    // Must go to the new file. If it went to the old one, the reopened store would read 120, or 50
    // from the restored copy.
    store.SetInt("coins", 95);
  }
  SqlitePrefStore reopened(path_.string());
  // What the game holds wins over the copy: coins is 95 although the restored file brought 50.
  EXPECT_EQ(reopened.GetInt("coins"), 95);
  EXPECT_EQ(reopened.GetInt("skipped4"), 1);
  EXPECT_EQ(reopened.GetString("lastGiftTime"), "-8586237700854775808");
  if (replace.keepsOthers) {
    EXPECT_EQ(reopened.GetInt("fromTheCopy"), 3) << "the new file was read through the old one's log";
  }
  EXPECT_EQ(reopened.MovedAsideTo(), "") << "the new file was taken for a corrupt one";
  EXPECT_TRUE(log.Mentions(path_.string()) && log.Mentions("wrote back")) << testing::PrintToString(log.lines);
}

// Three replacements times three notices make nine tests, named by both parts, such as
// RenamedOver_NextWrite.
INSTANTIATE_TEST_SUITE_P(
    Files, ReplacedFile,
    ::testing::
        Combine(
            ::testing::Values(Replacement{"RenamedOver",
                                          [](const fs::path& path, const fs::path& dir) {
                                            // A sync client or a restore: an older copy written beside it, then renamed
                                            // over it.
                                            fs::path copy = dir / "restore.tmp";
                                            {
                                              // The inner scope closes this store before the
                                              // rename, so its values are in the single file that
                                              // is moved.
                                              SqlitePrefStore old(copy.string());
                                              old.SetInt("coins", 50);
                                              old.SetInt("fromTheCopy", 3);
                                            }
                                            // Replaces the file at path in one step. The running
                                            // store still has the old file open, although its name
                                            // now leads to another one.
                                            fs::rename(copy, path);
                                          },
                                          true},
                              Replacement{"Deleted", [](const fs::path& path, const fs::path&) { fs::remove(path); },
                                          false},
                              Replacement{
                                  "DeletedWithItsLog",
                                  [](const fs::path& path, const fs::path&) {
                                    // Removing a file that does not exist only returns false, so
                                    // it does not matter whether the two side files are there.
                                    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
                                  },
                                  false}),
            ::testing::
                Values(
                    Notice{
                        "NextWrite",
                        [](SqlitePrefStore& s) {
                          s.SetInt("lastUnlockedLevel", 3);
                          // Reads back what the store holds, which does not prove a save; the
                          // Status check and the reopened store do that.
                          return s.GetInt("lastUnlockedLevel") == 3;
                        }},
                    Notice{
                        "PauseOrResume",
                        [](SqlitePrefStore& s) {
                          s.CheckFile();
                          // There is nothing to report here, so the Status check that follows
                          // decides whether the call did its work.
                          return true;
                        }},
                    Notice{"WaitingForTheWrites", [](SqlitePrefStore& s) { return s.WaitForWrites(1s); }})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

}  // namespace
}  // namespace qx
