/*
 * Puts the memory and SQLite preference stores through ordinary use, reopening, damaged files,
 * refused permissions and a full disk, checking both what a store answers and what is left on
 * disk. Tests on files work in a temporary folder of their own. They usually prepare the file,
 * open a store on it, change values, then open another store on the same path, because the first
 * would also answer from memory. Steps that drop privileges, cap file sizes or kill the process
 * run in a forked child, which leaves the test runner untouched. The child's findings come back
 * through a pipe, and an empty report means success.
 */
#include "engine/platform/prefs.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/core/context.h"
#include "engine/core/log.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file, so callers
// that need the difference must check that the file exists.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces the whole file. The stream closes on return, so a store opened next sees all the bytes.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The kept copies of corrupt stores in a folder, without their companion files.
std::vector<fs::path> KeptCopies(const fs::path& folder) {
  std::vector<fs::path> found;
  for (auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    // A log moved along with a corrupt store has the same prefix, as in
    // "prefs.db.corrupt-...-wal". Without this test one damaged store could count as two copies.
    bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.starts_with("prefs.db.corrupt-") && !companion) found.push_back(entry.path());
  }
  return found;
}

// Runs SQL on a file directly, the way another tool (or a damaged game) might have written it.
void RawSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  // The message is copied before SQLite's buffer is freed, and the database is closed before the
  // assertion, which returns from the function when it fails.
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// Returns "ok" for a sound database, otherwise the first problem found or SQLite's error text.
// Opening read-only keeps the check from creating a file that is missing.
std::string QuickCheck(const fs::path& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      // The text belongs to the statement, so it is copied into result before the statement is
      // finalized. The error text below has to be read before the close for the same reason.
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

// Runs body in a forked child and returns what it reports: empty when all its checks held.
// With unprivileged set, a root test run drops to "nobody" first so file permissions apply.
std::string InChild(const std::function<std::string()>& body, bool unprivileged = false) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  pid_t pid = fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    // Each side closes the end it does not use. If the parent kept its write end open, its read
    // loop would never see the end of the pipe.
    close(fds[0]);
    std::string report;
    // The groups go first and the user last, because a process that has given up root may no
    // longer change its groups. If one step fails the body does not run, as its result under root
    // would mean nothing.
    if (unprivileged && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      report = "cannot drop privileges";
    } else {
      report = body();
    }
    if (!report.empty() && write(fds[1], report.data(), report.size()) < 0) _exit(3);
    // Leaves without returning into the test framework, which would otherwise carry on with the
    // remaining tests in a second process. It also skips exit handlers and output buffers
    // inherited from the parent.
    _exit(0);
  }
  close(fds[1]);
  std::string report;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) report.append(buf, n);
  close(fds[0]);
  int status = 0;
  // Waits only after the pipe is drained. A child with a report larger than the pipe holds would
  // block in write while the parent blocked here.
  waitpid(pid, &status, 0);
  // A child that dies from a signal may have sent nothing, and an empty report would pass for
  // success.
  if (WIFSIGNALED(status)) report += "child killed by signal " + std::to_string(WTERMSIG(status));
  return report;
}

// Collects the checks a child makes, to report them to the parent.
struct Checks {
  // A failed EXPECT in the child would be recorded only in the child's memory. Failures are
  // gathered as text instead, one per line, and the child goes on to its next check.
  std::string failures;
  void Expect(bool ok, const std::string& what) {
    if (!ok) failures += what + "\n";
  }
};

// Keeps the error messages logged during its lifetime, so it must be made before the store whose
// opening is watched. The sink holds a pointer to this object, which therefore has to stay where
// it was made until the destructor removes the sink.
struct LogCapture {
  std::vector<std::string> errors;
  int id;
  LogCapture() {
    id = Log::AddSink([this](LogLevel level, const std::string& msg) {
      if (level == LogLevel::Error) errors.push_back(msg);
    });
  }
  ~LogCapture() { Log::RemoveSink(id); }
  // Looks for the text inside each message. Two calls joined with && may be satisfied by two
  // different messages.
  bool Mentions(const std::string& text) const {
    return std::any_of(errors.begin(), errors.end(), [&](auto& e) { return e.find(text) != std::string::npos; });
  }
};

// Gives each test an empty folder and a path for prefs.db in it. The file itself does not exist
// until the test writes it or opens a store.
class SqlitePrefs : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::path(::testing::TempDir()) / "qx-prefs-XXXXXX").string();
    // mkdtemp replaces the X characters in the string it is given, so tmpl holds the real folder
    // name only after this call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    // mkdtemp makes a folder that only its owner may enter. A child that has dropped root needs
    // the wider rights to reach the file.
    fs::permissions(dir_, fs::perms(0755));
    path_ = dir_ / "prefs.db";
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::SetQuiet(false);
    std::error_code ec;
    // Some tests take write permission away from folders, and their contents could not be deleted
    // then. The owner's rights are given back first, and errors go to ec so that cleaning up does
    // not throw.
    for (auto& entry : fs::recursive_directory_iterator(dir_, ec)) {
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  // A store with a few hundred values, closed cleanly.
  void WriteSavedGame() {
    SqlitePrefStore store(path_.string());
    store.SetInt("coins", 120);
    store.SetString("lastGiftTime", "-8586237700854775808");
    // The letter follows from the number: level7 is a hundred times 'h', and level299 a hundred
    // times 'n', since 299 % 26 = 13. Later tests compute the same values to check what survived.
    for (int i = 0; i < 300; ++i) store.SetString("level" + std::to_string(i), std::string(100, 'a' + i % 26));
    ASSERT_EQ(store.Status(), PrefStatus::Durable);
  }

  fs::path dir_;
  fs::path path_;
};

// --- Behaviour shared by both stores ---

using StoreFactory = std::function<std::unique_ptr<PrefStore>(const fs::path& dir)>;

// Runs each TEST_P below once per factory, so both stores are held to the same behaviour. The
// folder is passed to the factory, and the memory store ignores it.
class AnyPrefStore : public SqlitePrefs, public ::testing::WithParamInterface<StoreFactory> {
 protected:
  std::unique_ptr<PrefStore> Make() { return GetParam()(dir_); }
};

TEST_P(AnyPrefStore, ReadsBackWhatWasWritten) {
  auto store = Make();
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_EQ(store->GetInt("coins", 50), 50);
  store->SetInt("coins", -7);
  store->SetString("lastGiftTime", "123");
  EXPECT_TRUE(store->HasKey("coins"));
  EXPECT_EQ(store->GetInt("coins", 50), -7);
  EXPECT_EQ(store->GetString("lastGiftTime"), "123");
  store->SetInt("coins", INT32_MAX);
  EXPECT_EQ(store->GetInt("coins"), INT32_MAX);
  // The exact list shows that setting "coins" twice left one key.
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"coins", "lastGiftTime"}));
}

// Types are not converted: the string "7" read as an int gives the default -1, not 7.
TEST_P(AnyPrefStore, KeyReadAsTheOtherTypeGivesTheDefault) {
  auto store = Make();
  store->SetInt("soundOn", 1);
  store->SetString("name", "7");
  EXPECT_EQ(store->GetString("soundOn", "none"), "none");
  EXPECT_EQ(store->GetInt("name", -1), -1);
  store->SetString("soundOn", "yes");  // a new write changes the key's type
  EXPECT_EQ(store->GetInt("soundOn", -1), -1);
  EXPECT_EQ(store->GetString("soundOn"), "yes");
}

TEST_P(AnyPrefStore, DeleteKeyAndDeleteAllRemoveValues) {
  auto store = Make();
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->DeleteKey("a");
  // Deleting a key that was never set does nothing, and "b" keeps its value.
  store->DeleteKey("missing");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("b"), 2);
  store->DeleteAll();
  EXPECT_TRUE(store->Keys().empty());
  store->SetInt("c", 3);
  EXPECT_EQ(store->GetInt("c"), 3);
}

// The names depend on the order of the factories: index 0 is the memory store. A factory added in
// front would get the wrong name.
INSTANTIATE_TEST_SUITE_P(
    Stores, AnyPrefStore,
    ::testing::Values([](const fs::path&) -> std::unique_ptr<PrefStore> { return std::make_unique<MemoryPrefStore>(); },
                      [](const fs::path& dir) -> std::unique_ptr<PrefStore> {
                        return std::make_unique<SqlitePrefStore>((dir / "prefs.db").string());
                      }),
    [](const auto& info) { return info.index == 0 ? "Memory" : "Sqlite"; });

TEST(PrefStoreOfAGame, DefaultsToMemoryAndCanBeReplaced) {
  Context game;
  EXPECT_EQ(PrefStore::In(game).Status(), PrefStatus::Memory);
  MemoryPrefStore mine;
  mine.SetInt("coins", 9);
  PrefStore::Set(game, &mine);
  EXPECT_EQ(PrefStore::In(game).GetInt("coins"), 9);
  // The replacement is a local that is destroyed before the context, so it is taken out again
  // while both exist. Null brings back a memory store, not an absent one.
  PrefStore::Set(game, nullptr);
  EXPECT_NE(&PrefStore::In(game), &mine);
  EXPECT_EQ(PrefStore::In(game).Status(), PrefStatus::Memory);
}

// --- Persistence ---

TEST_F(SqlitePrefs, ValuesSurviveCloseAndReopen) {
  {
    SqlitePrefStore store(path_.string());
    EXPECT_EQ(store.Status(), PrefStatus::Durable);
    store.SetInt("coins", 120);
    store.SetString("lastGiftTime", "-8586237700854775808");
    // Two neighbouring keys are set and one is deleted, to show that the deletion reaches the disk
    // and takes nothing else with it.
    store.SetInt("skipped3", 1);
    store.SetInt("skipped4", 1);
    store.DeleteKey("skipped3");
    store.SetInt("musicOn", 1);
    // The key changes from int to string. After reopening, only the string may be found, so the
    // int must not survive as a second row.
    store.SetString("musicOn", "typed over");
  }
  SqlitePrefStore store(path_.string());
  EXPECT_EQ(store.Status(), PrefStatus::Durable);
  EXPECT_EQ(store.GetInt("coins"), 120);
  EXPECT_EQ(store.GetString("lastGiftTime"), "-8586237700854775808");
  EXPECT_FALSE(store.HasKey("skipped3"));
  EXPECT_EQ(store.GetInt("skipped4"), 1);
  EXPECT_EQ(store.GetInt("musicOn", -1), -1);
  EXPECT_EQ(store.GetString("musicOn"), "typed over");
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coins", "lastGiftTime", "musicOn", "skipped4"}));
}

TEST_F(SqlitePrefs, DeleteAllSurvivesReopen) {
  WriteSavedGame();
  {
    SqlitePrefStore store(path_.string());
    // Clears the 302 saved keys. The write after it must not be lost or undone by the clearing, so
    // "coins" is the one key left.
    store.DeleteAll();
    store.SetInt("coins", 50);
  }
  SqlitePrefStore store(path_.string());
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"coins"});
}

TEST_F(SqlitePrefs, QuotesUnicodeAndSqlRoundTripAsKeysAndValues) {
  const std::vector<std::string> texts = {
      "",
      "'",
      "\"",
      "it's \"quoted\"",
      "'); DROP TABLE prefs; --",
      "?1 ?2 :key @v $x",
      "%_\\",
      "Kuşlar ağaçta — ışık",
      "日本語のテキスト",
      "🎲🍎 emoji",
      "line\nbreak\ttab\r",
      std::string(200000, 'z'),
  };
  {
    SqlitePrefStore store(path_.string());
    // Each text is used as a value, as part of a key and as a whole key, including the empty one.
    // Twelve texts give 24 different keys.
    for (size_t i = 0; i < texts.size(); ++i) {
      store.SetString("key" + texts[i], texts[i]);
      store.SetInt(texts[i], static_cast<int>(i));
    }
    ASSERT_EQ(store.Status(), PrefStatus::Durable) << store.LastError();
  }
  SqlitePrefStore store(path_.string());
  for (size_t i = 0; i < texts.size(); ++i) {
    // Compared inside EXPECT_TRUE so that a failure prints the case number and not 200000
    // characters.
    EXPECT_TRUE(store.GetString("key" + texts[i], "missing") == texts[i]) << "case " << i;
    EXPECT_EQ(store.GetInt(texts[i], -1), static_cast<int>(i)) << "case " << i;
  }
  EXPECT_EQ(store.Keys().size(), 2 * texts.size());
}

TEST_F(SqlitePrefs, SetThatReturnedSurvivesSigkill) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    SqlitePrefStore store(path_.string());
    // Runs until the parent kills it. The number goes into the pipe after both writes have
    // returned, so a number the parent receives stands for values that must be on disk.
    for (int i = 1;; ++i) {
      store.SetInt("coins", i);
      store.SetString("note" + std::to_string(i % 7), std::string(i % 3000, 'n'));
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // With the parent's write end closed, the read loop after the kill ends once the child is gone.
  close(fds[1]);
  int acknowledged = 0;
  for (int got; acknowledged < 150 && read(fds[0], &got, sizeof got) == sizeof got;) acknowledged = got;
  kill(pid, SIGKILL);
  // The child may have reported more numbers before it died. Reading them too raises the value the
  // store is held to.
  for (int got; read(fds[0], &got, sizeof got) == sizeof got;) acknowledged = got;
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  ASSERT_GE(acknowledged, 150);

  // Checked before a store opens the file, so that nothing the store does on opening can hide
  // damage.
  EXPECT_EQ(QuickCheck(path_), "ok");
  SqlitePrefStore store(path_.string());
  EXPECT_EQ(store.MovedAsideTo(), "");
  // The count may be ahead by one: the child can be killed after saving a value and before
  // reporting it.
  EXPECT_GE(store.GetInt("coins"), acknowledged);
}

TEST_F(SqlitePrefs, SecondInstanceWaitsForTheFirstInsteadOfFailing) {
  // Opened before the thread starts, because the thread inserts into the prefs table this store
  // creates.
  SqlitePrefStore store(path_.string());
  std::atomic<bool> locked = false;
  std::thread other([&] {
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first change, so the lock is
    // held for the whole sleep.
    sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('other', 'int', 1)", nullptr, nullptr, nullptr);
    locked = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  });
  while (!locked) std::this_thread::yield();
  store.SetInt("coins", 5);  // does not wait the 300 ms: the background writer saves it
  other.join();
  // The status is read only after the background writes have finished. Until then the new value
  // may still be waiting for the lock.
  EXPECT_TRUE(store.WaitForWrites(std::chrono::seconds(5))) << store.LastError();
  EXPECT_EQ(store.Status(), PrefStatus::Durable) << store.LastError();
  SqlitePrefStore reopened(path_.string());
  EXPECT_EQ(reopened.GetInt("coins"), 5);
  EXPECT_EQ(reopened.GetInt("other"), 1);
}

// --- Damaged files ---

class CorruptPrefs;
// One way to damage the file. The function gets the fixture, so it can start from a real saved
// game, and the path, for writing bytes directly.
struct CorruptCase {
  const char* name;
  std::function<void(CorruptPrefs&, const fs::path&)> make;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class CorruptPrefs : public SqlitePrefs, public ::testing::WithParamInterface<CorruptCase> {
 public:
  // A real saved game cut off after some bytes, as a crash of the disk (not of the game) leaves it.
  void Truncate(size_t bytes) {
    // The store is closed when this returns, so the file read next is complete. The check on its
    // size makes sure the cut really removes something.
    WriteSavedGame();
    std::string whole = ReadBytes(path_);
    ASSERT_GT(whole.size(), bytes);
    WriteBytes(path_, whole.substr(0, bytes));
  }
};

TEST_P(CorruptPrefs, IsMovedAsideIntactAndAFreshStoreWorks) {
  GetParam().make(*this, path_);
  // Taken before a store touches the file, to compare the kept copy byte for byte.
  const std::string before = ReadBytes(path_);
  LogCapture log;
  {
    SqlitePrefStore store(path_.string());
    EXPECT_EQ(store.Status(), PrefStatus::Durable) << store.LastError();
    EXPECT_TRUE(store.Keys().empty());
    ASSERT_NE(store.MovedAsideTo(), "");
    EXPECT_TRUE(store.MovedAsideTo().starts_with(path_.string() + ".corrupt-")) << store.MovedAsideTo();
    EXPECT_TRUE(ReadBytes(store.MovedAsideTo()) == before) << "the kept copy differs from the damaged file";
    EXPECT_TRUE(log.Mentions(path_.string()) && log.Mentions("corrupt")) << testing::PrintToString(log.errors);
    store.SetInt("coins", 50);
  }
  SqlitePrefStore reopened(path_.string());
  // The second opening finds a sound file and moves nothing, so the folder still holds exactly one
  // kept copy.
  EXPECT_EQ(reopened.MovedAsideTo(), "");
  EXPECT_EQ(reopened.GetInt("coins"), 50);
  EXPECT_EQ(KeptCopies(dir_).size(), 1u);
}

// The cuts leave 60 bytes, inside the 100-byte database header, one full page of 4096, and 3 *
// 4096 + 700 = 12988 bytes, partway into the fourth page. The last two cases are sound databases
// with a foreign layout, which are moved aside as well.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptPrefs,
    ::testing::Values(
        CorruptCase{"JunkBytes", [](CorruptPrefs&, const fs::path& p) { WriteBytes(p, std::string(5000, '#')); }},
        CorruptCase{"TextFile", [](CorruptPrefs&, const fs::path& p) { WriteBytes(p, "coins=120\nlevel=4\n"); }},
        CorruptCase{"SqliteHeaderThenJunk",
                    [](CorruptPrefs&, const fs::path& p) {
                      // The length is given because the header's 16 bytes include the closing
                      // zero, where a plain string literal would stop.
                      WriteBytes(p, std::string("SQLite format 3\0", 16) + std::string(8000, '\x5a'));
                    }},
        CorruptCase{"TruncatedInHeader", [](CorruptPrefs& t, const fs::path&) { t.Truncate(60); }},
        CorruptCase{"TruncatedAfterFirstPage", [](CorruptPrefs& t, const fs::path&) { t.Truncate(4096); }},
        CorruptCase{"TruncatedMidPage", [](CorruptPrefs& t, const fs::path&) { t.Truncate(3 * 4096 + 700); }},
        CorruptCase{"OtherDatabase",
                    [](CorruptPrefs&, const fs::path& p) { RawSql(p, "CREATE TABLE scores (name, points)"); }},
        CorruptCase{"PrefsTableWithOtherColumns",
                    [](CorruptPrefs&, const fs::path& p) { RawSql(p, "CREATE TABLE prefs (name TEXT, data BLOB)"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite treats a file of zero bytes as a new database, so nothing is moved aside and no error is
// logged.
TEST_F(SqlitePrefs, EmptyFileIsAFreshStore) {
  WriteBytes(path_, "");
  LogCapture log;
  SqlitePrefStore store(path_.string());
  EXPECT_EQ(store.MovedAsideTo(), "");
  EXPECT_TRUE(log.errors.empty()) << testing::PrintToString(log.errors);
  store.SetInt("coins", 1);
  EXPECT_EQ(store.Status(), PrefStatus::Durable);
}

TEST_F(SqlitePrefs, CorruptFileTakesItsLogAlongAndNeverOverwritesAnEarlierCopy) {
  WriteBytes(path_, "first damaged file");
  // The log has to move with its database. Left under the old name it would lie beside the fresh
  // store.
  WriteBytes(dir_ / "prefs.db-wal", "old log");
  std::string first;
  {
    SqlitePrefStore store(path_.string());
    first = store.MovedAsideTo();
    store.SetInt("coins", 1);
  }
  WriteBytes(path_, "second damaged file");  // within the same second: the same time stamp
  std::string second;
  {
    SqlitePrefStore store(path_.string());
    second = store.MovedAsideTo();
    EXPECT_EQ(store.Status(), PrefStatus::Durable);
    EXPECT_TRUE(store.Keys().empty());
  }
  ASSERT_NE(first, "");
  ASSERT_NE(second, "");
  EXPECT_NE(first, second);
  EXPECT_EQ(ReadBytes(first), "first damaged file");
  // The log keeps its suffix after the new name, so copy and log still belong together.
  EXPECT_EQ(ReadBytes(first + "-wal"), "old log");
  EXPECT_EQ(ReadBytes(second), "second damaged file");
  EXPECT_EQ(KeptCopies(dir_).size(), 2u);
}

TEST_F(SqlitePrefs, UnreadableRowsAreSkippedAndTheRestLoads) {
  const std::string huge(3'000'000, 'h');
  // The columns have no declared types, so SQLite keeps each value as it was inserted. Of the
  // twelve rows three can be read. The others have a key that is not text, an unknown type, or a
  // value that does not fit its type, such as 10000000000, which is beyond a 32-bit int.
  RawSql(path_,
         "CREATE TABLE prefs (key PRIMARY KEY, type, value);"
         "INSERT INTO prefs VALUES (NULL, 'int', 1), (x'00ff', 'int', 2), ('textInt', 'int', 'seven'),"
         "  ('intString', 'string', 5), ('tooBig', 'int', 10000000000), ('float', 'float', 1.5),"
         "  ('nulls', NULL, NULL), ('blobString', 'string', x'0102'), ('realInt', 'int', 2.5),"
         "  ('coins', 'int', 77), ('name', 'string', 'Ann'), ('huge', 'string', '" +
             huge + "')");
  LogCapture log;
  {
    SqlitePrefStore store(path_.string());
    // Single bad rows do not make the file corrupt: it stays in place and the readable rows load.
    EXPECT_EQ(store.MovedAsideTo(), "");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coins", "huge", "name"}));
    EXPECT_EQ(store.GetInt("coins"), 77);
    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_TRUE(store.GetString("huge") == huge);
    EXPECT_TRUE(log.Mentions("'textInt'") && log.Mentions("'tooBig'") && log.Mentions("'blobString'"))
        << testing::PrintToString(log.errors);
    store.SetInt("textInt", 3);  // played with in memory; the row may be a newer game's value
    EXPECT_EQ(store.GetInt("textInt"), 3);
  }
  SqlitePrefStore store(path_.string());
  EXPECT_FALSE(store.HasKey("textInt")) << "the row this version cannot read was written over";
  // Here the key was readable, so changing it from string to int is written to the file.
  store.SetInt("name", 1);
  SqlitePrefStore again(path_.string());
  EXPECT_EQ(again.GetInt("name"), 1) << "a key this version reads is saved as before";
}

// --- Files that cannot be written ---

TEST_F(SqlitePrefs, MissingFoldersAreCreated) {
  fs::path deep = dir_ / "a" / "b" / "prefs.db";
  { SqlitePrefStore(deep.string()).SetInt("coins", 3); }
  SqlitePrefStore store(deep.string());
  EXPECT_EQ(store.GetInt("coins"), 3);
}

TEST_F(SqlitePrefs, FolderThatCannotBeCreatedFallsBackToMemory) {
  // A plain file in the place of the folder makes creating it fail for root too, which permissions
  // would not.
  WriteBytes(dir_ / "file", "a file where the folder should be");
  LogCapture log;
  SqlitePrefStore store((dir_ / "file" / "prefs.db").string());
  EXPECT_EQ(store.Status(), PrefStatus::Degraded);
  EXPECT_EQ(log.errors.size(), 1u);
  store.SetInt("coins", 60);
  store.SetString("name", "Ann");
  EXPECT_EQ(store.GetInt("coins"), 60);
  EXPECT_EQ(store.GetString("name"), "Ann");
  EXPECT_EQ(log.errors.size(), 1u) << "logged once, not on every write";
  EXPECT_EQ(ReadBytes(dir_ / "file"), "a file where the folder should be");
}

// The folder's rights matter as much as the file's, because SQLite creates its log or journal
// beside the database.
struct PermissionCase {
  const char* name;
  fs::perms folder;
  fs::perms file;
};

void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }

class UnwritablePrefs : public SqlitePrefs, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(UnwritablePrefs, KeepsSavedValuesPlaysOnInMemoryAndLeavesTheFileAlone) {
  WriteSavedGame();
  const std::string before = ReadBytes(path_);
  fs::permissions(path_, GetParam().file);
  fs::permissions(dir_, GetParam().folder);
  // Runs unprivileged because root may write regardless of the permission bits, and the store
  // would then open normally.
  std::string report = InChild(
      [&] {
        Checks c;
        LogCapture log;
        SqlitePrefStore store(path_.string());
        c.Expect(store.Status() == PrefStatus::Degraded, "status is not degraded");
        c.Expect(store.GetInt("coins") == 120, "saved coins not read: " + std::to_string(store.GetInt("coins")));
        c.Expect(store.GetString("level7") == std::string(100, 'h'), "saved level7 not read");
        c.Expect(store.MovedAsideTo().empty(), "a healthy file was moved aside");
        c.Expect(log.errors.size() == 1 && log.Mentions(path_.string()), "expected one error naming the file");
        store.SetInt("coins", 10);
        // The change and the deletion reach memory alone. The byte comparison after the child ends
        // shows that neither touched the file.
        store.DeleteKey("level7");
        c.Expect(store.GetInt("coins") == 10 && !store.HasKey("level7"), "writes do not reach memory");
        c.Expect(log.errors.size() == 1, "writes logged again");
        return c.failures;
      },
      true);
  fs::permissions(dir_, fs::perms(0755));
  EXPECT_EQ(report, "");
  EXPECT_TRUE(ReadBytes(path_) == before) << "the saved file was changed";
  EXPECT_TRUE(KeptCopies(dir_).empty());
}

// Each mode gives the owner and everyone else the same rights, so the result is the same whether
// the child runs as the file's owner or as another user.
INSTANTIATE_TEST_SUITE_P(Permissions, UnwritablePrefs,
                         ::testing::Values(PermissionCase{"ReadOnlyFile", fs::perms(0777), fs::perms(0444)},
                                           PermissionCase{"ReadOnlyFileAndFolder", fs::perms(0555), fs::perms(0444)},
                                           PermissionCase{"WritableFileInReadOnlyFolder", fs::perms(0555),
                                                          fs::perms(0666)}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Writes that fail at run time ---

// In the child: caps the size of any file it writes (the disk is "full" beyond it).
void LimitFileSize(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Lowers only the soft limit. The hard one stays, so the same process can raise the limit again
  // without special rights.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

void LiftFileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(SqlitePrefs, WriteOnAFullDiskIsReportedAndEarlierValuesSurvive) {
  WriteSavedGame();
  std::string report = InChild([&] {
    Checks c;
    LogCapture log;
    SqlitePrefStore store(path_.string());
    // Set after the store has opened, so that the write is what fails. The saved values are about
    // 30 KB of text and fit under 65536 bytes, while the new value of 300000 cannot.
    LimitFileSize(64 * 1024);
    store.SetString("coins", std::string(300000, 'x'));  // replaces an int value: must not tear it
    c.Expect(store.Status() == PrefStatus::Degraded, "status is not degraded");
    c.Expect(log.Mentions("'coins'"), "no error naming the key");
    c.Expect(store.LastError().find("'coins'") != std::string::npos, "last error does not name the key");
    c.Expect(store.GetString("coins").size() == 300000, "the value is not kept in memory");
    return c.failures;
  });
  EXPECT_EQ(report, "");
  EXPECT_EQ(QuickCheck(path_), "ok");
  SqlitePrefStore store(path_.string());
  // The failed write left the old int in place: the larger value lived only in the child's memory.
  EXPECT_EQ(store.GetInt("coins"), 120);
  EXPECT_EQ(store.GetString("level299"), std::string(100, 'a' + 299 % 26));
}

TEST_F(SqlitePrefs, ChangesHeldBackByAFullDiskAreSavedWhenSpaceReturns) {
  WriteSavedGame();
  std::string report = InChild([&] {
    Checks c;
    SqlitePrefStore store(path_.string());
    LimitFileSize(64 * 1024);
    store.SetString("big", std::string(300000, 'b'));
    store.SetInt("coins", 121);  // small: saved on its own while "big" still does not fit
    c.Expect(store.Status() == PrefStatus::Degraded, "status is not degraded while big waits");
    LiftFileSizeLimit();
    // Nothing else is called after the limit is lifted, so this one write has to carry the waiting
    // "big" along for the status to be durable again.
    store.SetInt("lastUnlockedLevel", 4);
    c.Expect(store.Status() == PrefStatus::Durable, "still degraded after space returned: " + store.LastError());
    c.Expect(store.LastError().empty(), "last error not cleared");
    return c.failures;
  });
  EXPECT_EQ(report, "");
  SqlitePrefStore store(path_.string());
  EXPECT_EQ(store.GetString("big").size(), 300000u);
  EXPECT_EQ(store.GetInt("coins"), 121);
  EXPECT_EQ(store.GetInt("lastUnlockedLevel"), 4);
}

TEST_F(SqlitePrefs, SmallWriteIsSavedEvenWhileALargerOneCannotBe) {
  WriteSavedGame();
  std::string report = InChild([&] {
    SqlitePrefStore store(path_.string());
    LimitFileSize(64 * 1024);
    store.SetString("big", std::string(300000, 'b'));
    store.SetInt("coins", 121);
    // Skips the store's destructor, so nothing can be saved on closing. "coins" is found later
    // only if SetInt had already put it on disk.
    _exit(0);  // the game is killed before space returns
    // Not reached, but it gives the lambda the return type InChild asks for.
    return std::string();
  });
  EXPECT_EQ(report, "");
  SqlitePrefStore store(path_.string());
  EXPECT_FALSE(store.HasKey("big"));
  EXPECT_EQ(store.GetInt("coins"), 121);
}

}  // namespace
}  // namespace qx
