/*
 * Keeps int and string values in one SQLite table, with a copy in memory that answers the reads. A
 * write becomes a pending change with a rising sequence number; the pending changes are then saved
 * in one transaction, and each leaves the list only if no newer one replaced it meanwhile. When
 * another process holds the file locked, the database handle passes to a background thread that
 * retries, and the calling thread must keep off the handle until it is given back. If the file
 * cannot be opened for writing, the store runs from memory.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/platform/prefs.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

// A second instance of the game on the same file holds its lock for milliseconds; wait for it.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kMaxSkippedRowsLogged = 10;
// The value column has no declared type, so SQLite stores an integer or a text just as it was
// bound; LoadValues relies on that when it checks a row's storage class against its type tag.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)";
// These two tags are stored in the rows: Apply writes them and LoadValues compares them, so
// changing one would make the rows already saved unreadable.
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeString = "string";
// Companion files SQLite keeps beside the store; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Extended result codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
// 11, SQLITE_CORRUPT.
bool IsCorruption(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Keeps log lines short: a key of 100 bytes is shown as its first 64 followed by "(100 bytes)".
std::string Quote(const std::string& key) {
  constexpr size_t kMax = 64;
  if (key.size() <= kMax) return "'" + key + "'";
  return "'" + key.substr(0, kMax) + "...' (" + std::to_string(key.size()) + " bytes)";
}

// The message belongs to the latest call on the handle, so take it before another call on it or
// before closing it. Without a handle the text comes from the code alone.
std::string ErrorText(sqlite3* db, int rc) {
  std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return msg + " (code " + std::to_string(rc) + ")";
}

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Masked like IsCorruption, so an extended code such as 517 (SQLITE_BUSY_SNAPSHOT) counts as 5,
// SQLITE_BUSY.
bool IsBusy(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Looks at the name itself without following a link, so a link to nowhere still counts as taken. A
// name that cannot be examined counts as absent.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// Rename that never replaces an existing file: a kept corrupt store must not overwrite another.
// Returns 0 or the errno.
int RenameNoReplace(const std::string& from, const std::string& to, std::string& why) {
  int err = 0;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  err = errno;
  if (err == EINVAL || err == ENOSYS) {  // a file system without RENAME_NOREPLACE
    if (Exists(to)) {
      // The same code the kernel call gives for a taken name, so MoveAside goes on to its next
      // candidate either way.
      err = EEXIST;
    } else {
      if (std::rename(from.c_str(), to.c_str()) == 0) return 0;
      err = errno;
    }
  }
  why = "cannot rename '" + from + "' to '" + to + "': " + std::strerror(err);
  return err;
}

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// "file:" URI for a path, escaping everything but the plain characters.
std::string FileUri(const std::string& path) {
  // A '?' in the path would otherwise start the URI's parameters; it becomes %3F, as a space
  // becomes %20. The unsigned char keeps bytes above 127 positive, which isalnum needs and which
  // holds the escape to two hex digits.
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/._-~", c)) {
      uri += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      uri += buf;
    }
  }
  return uri;
}

// Runs a statement without parameters and collects the first column of each row.
int Query(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
  // Returns SQLITE_OK once all rows are read, else the failing code. A NULL column is collected as
  // an empty string, and with no `rows` the answers are stepped over, which still makes the
  // statement take effect.
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return rc;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (!rows) continue;
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    rows->push_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(std::string path, std::shared_ptr<MainThreadQueue> mainThread)
    : path_(std::move(path)), mainThread_(std::move(mainThread)) {
  // A write past the file-size limit must fail with an error, not kill the game.
  std::signal(SIGXFSZ, SIG_IGN);
  // A failed open still leaves a usable object: writable_ stays false, and reads and writes go to
  // cache_ alone.
  Open();
}

// Lets the writer thread report without logging from its own thread. A posted function may run
// after the store is gone, so it must capture copies and never `this`.
void SqlitePrefStore::ToMainThread(std::function<void()> fn) {
  if (mainThread_)
    mainThread_->Post(std::move(fn));
  else
    fn();  // a store of its own (tools, tests): the log takes lines from any thread
}

// The order matters: StopWriter first brings db_ back to this thread, then one last Flush tries
// what an earlier failure or an open batch left pending, and only then is the handle closed.
SqlitePrefStore::~SqlitePrefStore() {
  StopWriter();
  if (writable_ && (eraseAllPending_ || !pending_.empty())) {
    std::string why;
    bool busy = false;
    // This deadline counts only if no writer thread was ever started; otherwise StopWriter has set
    // stopping_ and OnBusy gives up at the first lock.
    busyDeadlineNs_ = NowNs() + std::chrono::nanoseconds(kLockWait).count();
    if (!Flush(nullptr, why, busy)) {
      Log::Error("prefs: " + std::to_string(pending_.size() + (eraseAllPending_ ? 1 : 0)) +
                 " changes could not be saved to '" + path_ + "' (" + PendingKeys(8) + "): " + why);
    }
  }
  Close();
}

// Ends in one of three states: writable, read but memory only, or memory only with nothing read.
// The last comes from a failure before the file may be touched, or from a corrupt file that could
// not be moved.
void SqlitePrefStore::Open() {
  fs::path folder = fs::path(path_).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
      Fail("prefs: cannot create folder '" + folder.string() + "' for '" + path_ + "': " + ec.message() +
           "; the game's progress is kept in memory only this run");
      return;
    }
  }

  // SQLite would wait for ever on a named pipe, and a device or a folder is nobody's saved game.
  for (const std::string& file : {path_, path_ + kCompanions[0], path_ + kCompanions[1], path_ + kCompanions[2]}) {
    // stat follows links, so a link to a regular file passes, and a missing file passes too
    // because TryOpen creates it.
    struct stat st {};
    if (stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      Fail("prefs: '" + file + "' is not a regular file (" + FileKind(st.st_mode) +
           "); it is left alone and the game's progress is kept in memory only this run");
      return;
    }
  }

  std::string why;
  OpenResult result = TryOpen(why);
  if (result == OpenResult::Corrupt) {
    // MoveAside writes its own failure into `why`, so the description of the corruption is set
    // apart first.
    std::string problem = why;
    if (!MoveAside(why)) {
      Fail("prefs: '" + path_ + "' is corrupt (" + problem + ") and cannot be moved aside (" + why +
           "); the file is left as it is and the game's progress is kept in memory only this run");
      return;
    }
    Log::Error("prefs: '" + path_ + "' is corrupt (" + problem + "); kept it as '" + movedAsideTo_ +
               "' and started a fresh store");
    // The path is free now, so this normally creates a new file. If it fails again, even as
    // Corrupt, the branches below handle it and nothing is moved a second time.
    result = TryOpen(why);
  }
  if (result == OpenResult::Newer) {
    // TryOpen has closed its handle and cleared the cache, so the values are read again through a
    // separate read-only handle. writable_ is false, which turns later writes into cache changes
    // only.
    LoadReadOnly();
    newer_ = true;
    Fail("prefs: '" + path_ + "': " + why + "; it is left as it is, and the game's progress is kept in memory " +
         "only until the game is updated (read " + std::to_string(cache_.Keys().size()) + " values from it)");
    return;
  }
  if (result != OpenResult::Ok) {
    LoadReadOnly();
    Fail("prefs: cannot write '" + path_ + "' (" + why + "); read " + std::to_string(cache_.Keys().size()) +
         " saved values from it, changes are kept in memory only this run");
  }
}

// Inspects before it changes anything: the table, journal mode and version are touched only once
// Inspect accepts the file. On any failure db_ is closed and cache_ is empty, so the caller can
// retry or read the file another way.
SqlitePrefStore::OpenResult SqlitePrefStore::TryOpen(std::string& why) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails; its message is read first and then
    // Close releases it.
    why = ErrorText(db_, rc);
    Close();
    return OpenResult::CannotWrite;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Until the file is known to be healthy, closing must not write into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  OpenResult result = Inspect(why);
  // SQLite falls back to a read-only connection when the system denies writing, and the open
  // itself still reports success.
  if (result == OpenResult::Ok && sqlite3_db_readonly(db_, "main") == 1) {
    why = "the file is read-only";
    result = OpenResult::CannotWrite;
  }
  if (result == OpenResult::Ok && !SetUp(why)) result = OpenResult::CannotWrite;
  if (result == OpenResult::Ok) {
    cache_.DeleteAll();
    rc = LoadValues(db_);
    if (rc != SQLITE_OK) {
      why = "reading the values: " + ErrorText(db_, rc);
      // Only real corruption may lead Open to move the file away; a lock or a read error must
      // leave it in place.
      result = IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::CannotWrite;
    }
  }
  if (result != OpenResult::Ok) {
    cache_.DeleteAll();
    Close();
    return result;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // From here on a lock held elsewhere is waited for only until busyDeadlineNs_.
  sqlite3_busy_handler(db_, &SqlitePrefStore::OnBusy, this);
  // Passing -1 reads the limit without changing it. Write uses it to pick out values that could
  // never be saved.
  lengthLimit_ = size_t(sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, -1));
  struct stat st {};
  // Device and inode identify the file that was opened; FileReplaced compares them with whatever
  // the path names later.
  if (stat(path_.c_str(), &st) == 0) fileDev_ = uint64_t(st.st_dev), fileIno_ = uint64_t(st.st_ino);
  writable_ = true;
  return OpenResult::Ok;
}

SqlitePrefStore::OpenResult SqlitePrefStore::Inspect(std::string& why) {
  // Only corruption codes give Corrupt. A locked file or a failing disk gives CannotWrite, so a
  // healthy store is never renamed for being busy.
  auto failed = [&](const char* what, int rc) {
    why = std::string(what) + ": " + ErrorText(db_, rc);
    return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::CannotWrite;
  };
  std::vector<std::string> rows;
  int rc = Query(db_, "PRAGMA quick_check", &rows);
  if (rc != SQLITE_OK) return failed("quick_check", rc);
  // A sound database answers with the single row "ok"; otherwise each row describes a problem, and
  // the first one is reported.
  if (rows.size() != 1 || rows[0] != "ok") {
    why = "quick_check: " + (rows.empty() ? std::string("no answer") : rows[0]);
    return OpenResult::Corrupt;
  }

  // A newer game may have changed what a row means: its file is read as far as it can be, never written.
  rows.clear();
  rc = Query(db_, "PRAGMA user_version", &rows);
  if (rc != SQLITE_OK) return failed("reading the schema version", rc);
  // A file never stamped reads as 0, which is accepted and which SetUp raises to kSchemaVersion.
  // With kSchemaVersion at 1, versions 0 and 1 pass, while 2 or -1 is only read.
  long version = rows.empty() ? 0 : std::strtol(rows[0].c_str(), nullptr, 10);
  if (version < 0 || version > kSchemaVersion) {
    why = "it was saved by a newer version of the game (schema version " + std::to_string(version) +
          "; this one knows up to " + std::to_string(kSchemaVersion) + ")";
    return OpenResult::Newer;
  }

  rows.clear();
  rc = Query(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", &rows);
  if (rc != SQLITE_OK) return failed("reading the schema", rc);
  if (rows.empty()) return OpenResult::Ok;  // a new or empty file
  // A database with other tables but no prefs is somebody else's or damaged: Corrupt makes Open
  // set it aside instead of adding a table to it.
  if (std::find(rows.begin(), rows.end(), "prefs") == rows.end()) {
    why = "wrong schema: no prefs table";
    return OpenResult::Corrupt;
  }

  rows.clear();
  // Each row is a column name with its place in the primary key, 0 when it is not part of it. The
  // table made by kCreateTable gives "key:1", "type:0" and "value:0".
  rc = Query(db_, "SELECT name || ':' || pk FROM pragma_table_info('prefs')", &rows);
  if (rc != SQLITE_OK) return failed("reading the schema", rc);
  auto has = [&](const char* column) { return std::find(rows.begin(), rows.end(), column) != rows.end(); };
  // Counts the primary key's columns. With "key:1" and "type:2" it would be 2, and the upsert's ON
  // CONFLICT (key) would have no unique constraint on key alone to match.
  int keys = 0;
  for (auto& row : rows) keys += row.ends_with(":0") ? 0 : 1;
  if (!has("key:1") || keys != 1 || !has("type:0") || !has("value:0")) {
    why = "wrong schema: the prefs table lacks the key, type and value columns";
    return OpenResult::Corrupt;
  }
  if (rows.size() > 3) {
    // Writes of three columns would fail on a column it requires.
    why = "its prefs table has columns this version of the game does not know";
    return OpenResult::Newer;
  }
  return OpenResult::Ok;
}

// Runs only on a file Inspect accepted. The table must exist before the statements are prepared,
// because preparing the upsert looks it up. Statements prepared before a failure are released by
// Close in TryOpen.
bool SqlitePrefStore::SetUp(std::string& why) {
  std::vector<std::string> mode;
  int rc = Query(db_, "PRAGMA journal_mode = WAL", &mode);
  if (rc != SQLITE_OK) {
    why = "switching to WAL: " + ErrorText(db_, rc);
    return false;
  }
  if (mode.empty() || mode[0] != "wal") {
    // Still durable with a rollback journal, only slower.
    Log::Warn("prefs: '" + path_ + "' cannot use WAL here; journal mode is " + (mode.empty() ? "?" : mode[0]));
  }
  std::vector<std::string> version;
  if ((rc = Query(db_, "PRAGMA synchronous = FULL", nullptr)) != SQLITE_OK ||
      (rc = Query(db_, kCreateTable, nullptr)) != SQLITE_OK ||
      (rc = Query(db_, "PRAGMA user_version", &version)) != SQLITE_OK) {
    why = "setting up: " + ErrorText(db_, rc);
    return false;
  }
  if (version.empty() || version[0] == "0") {
    std::string sql = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if ((rc = Query(db_, sql.c_str(), nullptr)) != SQLITE_OK) {
      why = "setting up: " + ErrorText(db_, rc);
      return false;
    }
  }

  // BEGIN IMMEDIATE takes the write lock at once, so a lock held elsewhere normally shows up
  // before any change is applied rather than halfway through.
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } statements[] = {
      {&upsert_,
       "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
      {&eraseAll_, "DELETE FROM prefs"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (auto& s : statements) {
    rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr);
    if (rc != SQLITE_OK) {
      why = "preparing statements: " + ErrorText(db_, rc);
      return false;
    }
  }
  return true;
}

// Fills cache_ through a handle of its own, so db_ stays null and writable_ stays false. If every
// attempt fails, the cache is left empty.
void SqlitePrefStore::LoadReadOnly() {
  cache_.DeleteAll();
  if (!Exists(path_)) return;
  // Plain read-only first (it sees the WAL); immutable when SQLite cannot add or grow its index
  // file (folder unwritable, disk full), which is only sound while the WAL holds nothing to read.
  std::vector<std::pair<std::string, int>> attempts = {{path_, SQLITE_OPEN_READONLY}};
  std::error_code ec;
  auto walSize = fs::file_size(path_ + "-wal", ec);
  // An error here is mostly a missing log, which holds nothing to read, just like an empty one.
  // The path is escaped because this attempt passes it as a URI with a parameter.
  if (ec || walSize == 0) attempts.push_back({FileUri(path_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI});
  std::string why;
  for (auto& [name, flags] : attempts) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(db, kBusyTimeoutMs);
      rc = LoadValues(db);
    }
    if (rc != SQLITE_OK) why = ErrorText(db, rc);
    sqlite3_close(db);
    if (rc == SQLITE_OK) return;
    // A failed attempt may have loaded some rows; they must not mix with those of the next one.
    cache_.DeleteAll();
  }
  Log::Error("prefs: cannot read the saved values in '" + path_ + "': " + why);
}

// Adds the readable rows to cache_, which the caller has emptied, and rebuilds unreadable_. A bad
// row is skipped and does not fail the load; only an SQLite error does, and then the caller drops
// what was read.
int SqlitePrefStore::LoadValues(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return rc;
  }
  int row = 0;
  int skipped = 0;
  unreadable_.clear();
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    ++row;
    std::string key;
    std::string problem;
    // The storage class is checked before the text is asked for, since sqlite3_column_text
    // converts other types and would hide the difference.
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) {
      problem = "the key is not text";
    } else {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      // The byte count is passed along so that a key with a zero byte inside keeps its full
      // length.
      key.assign(text ? text : "", sqlite3_column_bytes(stmt, 0));
      const unsigned char* typeText = sqlite3_column_text(stmt, 1);
      std::string type =
          typeText && sqlite3_column_type(stmt, 1) == SQLITE_TEXT ? reinterpret_cast<const char*>(typeText) : "";
      int valueType = sqlite3_column_type(stmt, 2);
      if (type == kTypeInt) {
        sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        // Read as 64 bits so that a value out of range is noticed: 3000000000 is above INT_MAX
        // (2147483647) and is skipped rather than cut down to another number.
        if (valueType == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX) {
          cache_.SetInt(key, static_cast<int>(v));
        } else {
          problem = "its int value is not a 32-bit integer";
        }
      } else if (type == kTypeString) {
        if (valueType == SQLITE_TEXT) {
          const char* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
          cache_.SetString(key, std::string(value ? value : "", sqlite3_column_bytes(stmt, 2)));
        } else {
          problem = "its string value is not text";
        }
      } else {
        problem = "its type is neither int nor string";
      }
    }
    if (problem.empty()) continue;
    // Held looks keys up here to keep Write and Reopen from replacing the row. A key that is not
    // text has no name to remember.
    if (!key.empty()) unreadable_.insert(key);
    // With 12 bad rows, ten are logged one by one and the line after the loop gives the total of
    // 12.
    if (++skipped <= kMaxSkippedRowsLogged) {
      std::string what =
          key.empty() && problem.starts_with("the key") ? "row " + std::to_string(row) : "key " + Quote(key);
      Log::Error("prefs: '" + path_ + "': skipped " + what + ": " + problem);
    }
  }
  if (skipped > kMaxSkippedRowsLogged) {
    Log::Error("prefs: '" + path_ + "': skipped " + std::to_string(skipped) + " unreadable rows in all");
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Looks for a name free for the store and all three companions, so the kept copy stays a complete
// set. The first try has no number; a second copy within the same second gets "-1".
bool SqlitePrefStore::MoveAside(std::string& why) {
  std::string stamp = TimeStamp();
  for (int n = 0; n < 1000; ++n) {
    std::string base = path_ + ".corrupt-" + stamp + (n ? "-" + std::to_string(n) : "");
    bool taken = Exists(base);
    for (const char* suffix : kCompanions) taken = taken || Exists(base + suffix);
    if (taken) continue;
    if (int err = RenameNoReplace(path_, base, why)) {
      // Another process took the name after the check above; try the next one.
      if (err == EEXIST) continue;
      return false;
    }
    for (const char* suffix : kCompanions) {
      if (!Exists(path_ + suffix)) continue;
      if (RenameNoReplace(path_ + suffix, base + suffix, why) != 0) {
        // A fresh store must never pair with the old log: put the file back and stay in memory.
        std::string ignored;
        RenameNoReplace(base, path_, ignored);
        return false;
      }
    }
    movedAsideTo_ = base;
    return true;
  }
  why = "no free name for the kept copy";
  return false;
}

// Works on a half-opened store as well, since finalizing a null statement does nothing. The
// statements go first because sqlite3_close refuses a connection that still has any.
void SqlitePrefStore::Close() {
  for (sqlite3_stmt** stmt : {&upsert_, &erase_, &eraseAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  writable_ = false;
}

// Called only from Open, before a writer exists or while it does not own db_, so lastError_ is set
// without taking mutex_.
void SqlitePrefStore::Fail(const std::string& msg) {
  Log::Error(msg);
  lastError_ = msg;
}

// Reads use the cache alone, so they never wait for the file and they see changes that are still
// pending or in a batch.
int SqlitePrefStore::GetInt(const std::string& key, int defaultValue) { return cache_.GetInt(key, defaultValue); }
std::string SqlitePrefStore::GetString(const std::string& key, const std::string& defaultValue) {
  return cache_.GetString(key, defaultValue);
}
bool SqlitePrefStore::HasKey(const std::string& key) { return cache_.HasKey(key); }
std::vector<std::string> SqlitePrefStore::Keys() { return cache_.Keys(); }

void SqlitePrefStore::SetInt(const std::string& key, int value) {
  // Write may reopen a replaced file and reload cache_, so the cache is set afterwards, or the old
  // value would stay visible. It is set whatever became of the write, so the game reads back its
  // own value.
  Write(key, Change{false, value});
  cache_.SetInt(key, value);
}

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) {
  Write(key, Change{false, value});
  cache_.SetString(key, value);
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
  // The 0 only fills the field: Apply binds no value for an erase.
  Write(key, Change{true, 0});
  cache_.DeleteKey(key);
}

void SqlitePrefStore::DeleteAll() {
  cache_.DeleteAll();  // first: a file found replaced on the way gets what is held after the deletion
  std::unique_lock lock(mutex_);
  memoryOnly_.clear();
  if (writable_) {
    unreadable_.clear();  // their rows go with the rest
    heldBack_.clear();
    // The deletion covers every earlier change, so those are dropped. Changes made after it join
    // pending_ again, and Flush applies them once the table has been emptied.
    pending_.clear();
    grouped_.clear();
    eraseAllPending_ = true;
    eraseAllSeq_ = ++seq_;
    if (batchDepth_ > 0) {
      grouped_.insert("");
    } else if (writerOwns_) {
      wake_.notify_all();
    } else {
      // Persist locks mutex_ itself, and a std::mutex cannot be locked twice by one thread.
      lock.unlock();
      Persist("the deletion of all keys");
    }
  }
}

PrefStatus SqlitePrefStore::Status() const {
  std::lock_guard lock(mutex_);
  // Durable needs all five conditions. A write inside an open batch sits in pending_, so the store
  // reports Degraded until the batch is saved.
  bool allOnDisk = writable_ && pending_.empty() && !eraseAllPending_ && memoryOnly_.empty() && heldBack_.empty();
  return allOnDisk ? PrefStatus::Durable : PrefStatus::Degraded;
}

bool SqlitePrefStore::NeedsNewerVersion() const {
  std::lock_guard lock(mutex_);
  return newer_ || !heldBack_.empty();
}

std::string SqlitePrefStore::LastError() const {
  std::lock_guard lock(mutex_);
  return lastError_;
}

void SqlitePrefStore::BeginBatch() { ++batchDepth_; }

void SqlitePrefStore::EndBatch() {
  if (batchDepth_ == 0) {
    Log::Error("prefs: EndBatch without BeginBatch");
    return;
  }
  // Only the outermost call saves: from depth 2 to 1 it returns here, from 1 to 0 it goes on.
  if (--batchDepth_ > 0 || !writable_) return;
  std::unique_lock lock(mutex_);
  if (pending_.empty() && !eraseAllPending_) return;
  if (writerOwns_) {
    wake_.notify_all();
    return;
  }
  lock.unlock();
  Persist(std::to_string(pending_.size()) + " changes made together (" + PendingKeys(8) + ")");
}

// Returns at once if the writer does not own the file; otherwise it sleeps until the writer gives
// it back or the time runs out.
bool SqlitePrefStore::WaitForWrites(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  saved_.wait_for(lock, timeout, [&] { return !writerOwns_; });
  if (!writerOwns_) {
    // Saved into a file that is no longer the saved game would be no saving at all.
    lock.unlock();
    CheckFile();
    lock.lock();
  }
  // Everything is tested again because CheckFile may have reopened the file and left changes
  // pending, or even handed them to the writer.
  return writable_ && !writerOwns_ && pending_.empty() && !eraseAllPending_ && memoryOnly_.empty() && heldBack_.empty();
}

void SqlitePrefStore::CheckFile() {
  {
    std::lock_guard lock(mutex_);
    // The background writer owns the file meanwhile; a batch is saved whole or not at all.
    if (writerOwns_ || batchDepth_ > 0) return;
  }
  if (std::string how; FileReplaced(how)) Reopen(how);
}

bool SqlitePrefStore::FileReplaced(std::string& how) const {
  if (!writable_ || !db_) return false;
  struct stat st {};
  if (stat(path_.c_str(), &st) != 0) {
    // Only a missing file or a missing folder on the way proves a deletion. Any other error, such
    // as a denied permission, says nothing about the file and must not trigger a reopen.
    if (errno != ENOENT && errno != ENOTDIR) return false;
    how = "deleted";
    return true;
  }
  int moved = 0;
  // If SQLite cannot answer the question here, the device and inode comparison decides alone.
  bool sqliteSays = sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved;
  if (uint64_t(st.st_dev) == fileDev_ && uint64_t(st.st_ino) == fileIno_ && !sqliteSays) return false;
  how = "replaced by another file";
  return true;
}

// A sync client or a backup restore put another file in its place (or deleted it): everything the
// game holds goes into the file now at the path, over what that file has for the same keys.
void SqlitePrefStore::Reopen(const std::string& how) {
  // Copied before Open empties cache_ and loads the other file's values into it. The caller must
  // not hold mutex_ and the writer must not own db_.
  std::map<std::string, MemoryPrefStore::Value> held = cache_.Values();
  std::map<std::string, Change> pending;
  bool eraseAll = false;
  {
    std::lock_guard lock(mutex_);
    pending.swap(pending_);
    eraseAll = eraseAllPending_;
    eraseAllPending_ = false;
    grouped_.clear();
  }
  auto remember = [&](const std::string& key, const MemoryPrefStore::Value& value) {
    if (const int* v = std::get_if<int>(&value))
      cache_.SetInt(key, *v);
    else
      cache_.SetString(key, std::get<std::string>(value));
  };
  // SQLite leaves the log of a file that moved where it is, and the file now at the path would be
  // read through it (the old values): empty it into the old file first.
  std::vector<std::string> busy;
  // The first column of the answer is 0 when the checkpoint ran through and 1 when a lock stopped
  // it, so an SQLITE_OK alone is not enough.
  if (int rc = Query(db_, "PRAGMA wal_checkpoint(TRUNCATE)", &busy); rc != SQLITE_OK || busy.empty() || busy[0] != "0")
    Log::Error("prefs: '" + path_ + "': cannot empty the log of the file that was " + how + " (" +
               (rc != SQLITE_OK ? ErrorText(db_, rc) : std::string("busy")) + ")");
  Close();
  // Both described the old file. Open and Held set them again for the one now at the path.
  newer_ = false;
  heldBack_.clear();
  Open();
  if (!writable_) {
    // Open said why; the game plays on with what it holds.
    cache_.DeleteAll();
    // Puts back the game's own values in place of whatever Open managed to read from the file.
    for (auto& [key, value] : held) remember(key, value);
    return;
  }
  size_t count = 0;
  {
    std::lock_guard lock(mutex_);
    eraseAllPending_ = eraseAll;
    if (eraseAll) eraseAllSeq_ = ++seq_;
  }
  // First pass: each value held goes over the file's own, in the cache and as a pending change.
  // Keys found only in the file keep what Open loaded. Unreadable rows and oversized values stay
  // out of pending_ and live in the cache only.
  for (auto& [key, value] : held) {
    remember(key, value);
    if (Held(key) || memoryOnly_.contains(key)) continue;
    std::lock_guard lock(mutex_);
    pending_[key] = Change{false, value, ++seq_};
    ++count;
  }
  // Second pass: unsaved changes win over the held values, which may be older because Write runs
  // before the cache is set. With coins held at 5 and a pending 7, the slot ends as 7; a pending
  // erase likewise replaces the held value.
  for (auto& [key, change] : pending) {
    if (Held(key)) continue;
    std::lock_guard lock(mutex_);
    Change& slot = pending_[key];
    slot = change;
    slot.seq = ++seq_;
  }
  Log::Warn("prefs: '" + path_ + "' was " + how + " while the game ran; reopened it and wrote back the " +
            std::to_string(count) + " values the game holds");
  // Checks the file once more before writing, so a file replaced again in the meantime starts
  // another reopen.
  Persist("the values the game holds");
}

// A row this version cannot read stays as it is: written over, a newer game's value would be lost.
bool SqlitePrefStore::Held(const std::string& key) {
  if (!unreadable_.contains(key)) return false;
  std::lock_guard lock(mutex_);
  // Only the first change to such a key is logged, as insert reports true just once. Locks mutex_,
  // so the caller must not hold it.
  if (heldBack_.insert(key).second) {
    lastError_ = "prefs: '" + path_ + "': the saved value of " + Quote(key) +
                 " cannot be read by this version of the game; it is left as it is, and changes to it are kept in " +
                 "memory only until the game is updated";
    Log::Error(lastError_);
  }
  return true;
}

// Records the change, then saves it right away unless a batch is open or the writer owns the file.
// The caller updates cache_ in any case, so the returns below lose nothing in the running game.
void SqlitePrefStore::Write(const std::string& key, const Change& change) {
  if (!writable_) return;  // the failure was logged once at open
  if (Held(key)) return;
  auto* text = std::get_if<std::string>(&change.value);
  size_t size = key.size() + (text ? text->size() : 0);
  std::unique_lock lock(mutex_);
  if (size > lengthLimit_) {
    // Retrying could never succeed and would hold back every later change.
    pending_.erase(key);
    memoryOnly_.insert(key);
    lastError_ = "prefs: the value of " + Quote(key) + " is too large to save (" + std::to_string(size) + " bytes)";
    Log::Error(lastError_ + "; kept in memory only");
    return;
  }
  // The key's earlier value may have been too large; this one fits, so the key no longer counts as
  // memory only.
  memoryOnly_.erase(key);
  // One slot per key: setting coins to 5, 6 and then 7 while the file cannot be written leaves
  // only the 7 to save.
  Change& slot = pending_[key];
  slot = change;
  slot.seq = ++seq_;
  if (batchDepth_ > 0) {
    grouped_.insert(key);
    return;
  }
  if (writerOwns_) {
    wake_.notify_all();  // the background writer saves it with the rest
    return;
  }
  lock.unlock();
  if (std::string how; FileReplaced(how)) return Reopen(how);  // this change goes with the rest
  std::string why;
  bool busy = false;
  busyDeadlineNs_ = NowNs() + std::chrono::nanoseconds(kLockWait).count();
  // Saves everything pending, not just this key, so a success also clears up earlier failures.
  if (Flush(nullptr, why, busy)) return ClearError();
  if (busy) return HandToWriter(why);
  // Earlier changes that still fail must not hold this one back: try it on its own, unless it
  // belongs with others that are not saved yet.
  std::string ignored;
  bool others = pending_.size() > 1 || eraseAllPending_;
  // Success here returns without clearing lastError_, since the earlier changes are still waiting.
  if (others && !grouped_.contains(key) && Flush(&key, ignored, busy)) return;
  SetError("prefs: could not save " + Quote(key) + " to '" + path_ + "': " + why);
  Log::Error(LastError() + "; kept in memory and retried with the next change");
}

// The save used after a batch, a deletion of all keys and a reopen. Unlike Write it never tries a
// single change on its own, because these belong together. Call it without mutex_ and only while
// the writer does not own db_.
void SqlitePrefStore::Persist(const std::string& what) {
  if (std::string how; FileReplaced(how)) return Reopen(how);  // which saves these with the rest
  std::string why;
  bool busy = false;
  busyDeadlineNs_ = NowNs() + std::chrono::nanoseconds(kLockWait).count();
  if (Flush(nullptr, why, busy)) return ClearError();
  if (busy) return HandToWriter(why);
  SetError("prefs: could not save " + what + " to '" + path_ + "': " + why);
  Log::Error(LastError() + "; kept in memory and retried with the next change");
}

void SqlitePrefStore::ClearError() {
  std::lock_guard lock(mutex_);
  // While a value too large to save is held, its message stays, even though the other changes
  // reached the disk.
  if (memoryOnly_.empty()) lastError_.clear();
}

void SqlitePrefStore::SetError(const std::string& msg) {
  std::lock_guard lock(mutex_);
  lastError_ = msg;
}

// Takes no lock because StopWriter calls it with mutex_ held. With max 8 and 10 waiting changes it
// names eight and ends with ", and 2 more"; a waiting deletion counts as one of them.
std::string SqlitePrefStore::PendingKeys(size_t max) const {
  std::string out;
  size_t n = 0;
  if (eraseAllPending_) out = "the deletion of all keys", ++n;
  for (auto& [key, change] : pending_) {
    if (n == max) return out + ", and " + std::to_string(pending_.size() + (eraseAllPending_ ? 1 : 0) - n) + " more";
    out += (n++ ? ", " : "") + Quote(key);
  }
  return out;
}

// Only the thread that owns db_ calls this (the caller, or the background writer while it owns it).
bool SqlitePrefStore::Flush(const std::string* only, std::string& why, bool& busy) {
  busy = false;
  std::unique_lock lock(mutex_);
  if (!only && !eraseAllPending_ && pending_.empty()) return true;
  // The changes as they are now; newer ones made while this one is being written stay pending.
  bool eraseAll = !only && eraseAllPending_;
  // Sequence numbers up to here belong to this snapshot; anything made while it is written gets a
  // higher one.
  uint64_t upTo = seq_;
  std::vector<std::pair<std::string, Change>> changes;
  if (only) {
    if (auto it = pending_.find(*only); it != pending_.end()) changes.emplace_back(*it);
  } else {
    changes.assign(pending_.begin(), pending_.end());
  }
  // The disk work runs without the mutex, so the main thread can go on recording changes while the
  // writer waits for a lock.
  lock.unlock();

  bool ok = Run(begin_, why);
  // The deletion goes first: the changes in the snapshot were made after it and must survive it.
  if (ok && eraseAll) ok = Run(eraseAll_, why);
  for (size_t i = 0; ok && i < changes.size(); ++i) ok = Apply(changes[i].first, changes[i].second, why);
  if (ok) ok = Run(commit_, why);
  if (!ok) {
    // Taken before the rollback, which goes through Run and overwrites lastRc_.
    busy = IsBusy(lastRc_);
    std::string ignored;
    // Autocommit is on when no transaction is open, either because BEGIN failed or because SQLite
    // already rolled back by itself; a ROLLBACK would then be an error.
    if (!sqlite3_get_autocommit(db_)) Run(rollback_, ignored);
    return false;
  }

  lock.lock();
  // With upTo at 12, a DeleteAll made during the write has number 13, so its flag stays set for
  // the next Flush.
  if (eraseAll && eraseAllSeq_ <= upTo) eraseAllPending_ = false;
  for (auto& [key, change] : changes) {
    auto it = pending_.find(key);
    // With a deletion of all keys still waiting, a change saved on its own is replayed after it.
    if (it != pending_.end() && it->second.seq == change.seq && (!only || !eraseAllPending_)) pending_.erase(it);
  }
  if (!only) {
    // Saved keys leave their group, so a later change to one of them may again be tried on its
    // own.
    std::erase_if(grouped_, [&](const std::string& key) { return !pending_.contains(key); });
    if (!eraseAllPending_) grouped_.erase("");
  }
  return true;
}

// SQLite calls this while a lock is in its way: 1 means try again, 0 makes the statement fail as
// busy. Pauses of half a millisecond allow about six tries within kLockWait's 3 ms.
int SqlitePrefStore::OnBusy(void* self, int) {
  auto* store = static_cast<SqlitePrefStore*>(self);
  if (store->stopping_ || NowNs() >= store->busyDeadlineNs_) return 0;
  std::this_thread::sleep_for(std::chrono::microseconds(500));
  return 1;
}

void SqlitePrefStore::HandToWriter(const std::string& why) {
  std::lock_guard lock(mutex_);
  size_t waiting = pending_.size() + (eraseAllPending_ ? 1 : 0);
  lastError_ = "prefs: '" + path_ + "' is locked by another program (" + why + "); " + std::to_string(waiting) +
               " changes wait in memory and are saved as soon as it lets go";
  Log::Warn(lastError_);
  // From here until the writer clears the flag, this thread must not touch db_ or its statements.
  writerOwns_ = true;
  // The thread is started once and then kept, sleeping in WriterLoop between hand-overs.
  if (!writer_.joinable()) writer_ = std::thread([this] { WriterLoop(); });
  wake_.notify_all();
}

void SqlitePrefStore::WriterLoop() {
  using namespace std::chrono;
  constexpr auto kAttempt = milliseconds(200);  // one wait for the lock; stop is checked within it
  constexpr auto kRetry = milliseconds(20);
  std::unique_lock lock(mutex_);
  for (;;) {
    // The flag is part of the condition, so a wake-up sent before the thread got here is not
    // missed.
    wake_.wait(lock, [&] { return writerOwns_ || stopping_; });
    if (stopping_) return;
    lock.unlock();
    int64_t deadline = NowNs() + nanoseconds(kAttempt).count();
    // Zero means no exit is under way. Otherwise an attempt ends by the exit deadline, even when
    // that comes before its 200 ms are up.
    if (exitDeadlineNs_ != 0) deadline = std::min<int64_t>(deadline, exitDeadlineNs_);
    busyDeadlineNs_ = deadline;
    std::string why;
    bool busy = false;
    bool ok = Flush(nullptr, why, busy);
    lock.lock();
    // If the save worked but new changes came in meanwhile, neither branch is taken: writerOwns_
    // stays set, so the loop goes straight into another Flush.
    if (ok && pending_.empty() && !eraseAllPending_) {
      writerOwns_ = false;
      if (memoryOnly_.empty()) lastError_.clear();
      // Copies the path into the function, which may run on the main thread after the store is
      // destroyed.
      ToMainThread([path = path_] { Log::Info("prefs: '" + path + "' is free again; the waiting changes are saved"); });
      saved_.notify_all();
      continue;
    }
    if (!ok && !busy) {
      // Not a lock any more (a full disk, say): the caller's next change retries, as without a lock.
      writerOwns_ = false;
      lastError_ = "prefs: could not save " + std::to_string(pending_.size()) + " changes to '" + path_ + "': " + why;
      ToMainThread([msg = lastError_] { Log::Error(msg + "; kept in memory and retried with the next change"); });
      saved_.notify_all();
      continue;
    }
    // Pauses between attempts on a locked file. Only stopping_ ends the pause early; a new change
    // just waits for the next attempt.
    if (!ok) wake_.wait_for(lock, kRetry, [&] { return stopping_.load(); });
  }
}

void SqlitePrefStore::StopWriter() {
  if (!writer_.joinable()) return;
  {
    std::unique_lock lock(mutex_);
    if (writerOwns_) {
      // Set before the wake-up so that the writer's next attempt already respects it. The changes
      // get up to kExitWait, 2 seconds, to reach the disk.
      exitDeadlineNs_ = NowNs() + std::chrono::nanoseconds(kExitWait).count();
      wake_.notify_all();
      saved_.wait_for(lock, kExitWait, [&] { return !writerOwns_; });
    }
    // Set under the mutex, so the writer cannot check the flag and then fall asleep past the
    // notification.
    stopping_ = true;
    wake_.notify_all();
  }
  // Joined with the mutex released, because the loop needs it to see stopping_ and leave.
  writer_.join();
  std::lock_guard lock(mutex_);
  // Ownership still set after the join means the writer left without finishing its work.
  if (writerOwns_ && (!pending_.empty() || eraseAllPending_)) {
    size_t waiting = pending_.size() + (eraseAllPending_ ? 1 : 0);
    Log::Error("prefs: '" + path_ + "' stayed locked by another program; " + std::to_string(waiting) +
               " changes could not be saved (" + PendingKeys(8) + ") after waiting " +
               std::to_string(kExitWait.count()) + " ms");
    // Nothing more is attempted: the destructor must not wait on the lock again.
    pending_.clear();
    eraseAllPending_ = false;
  }
  writerOwns_ = false;
}

// Binds the key as the first parameter and, for an upsert, the type tag and value as the second
// and third. Lengths are passed explicitly, so zero bytes inside a key or string are kept. Runs
// inside the transaction Flush has begun.
bool SqlitePrefStore::Apply(const std::string& key, const Change& change, std::string& why) {
  sqlite3_stmt* stmt = change.erase ? erase_ : upsert_;
  int rc = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc == SQLITE_OK && !change.erase) {
    if (const int* v = std::get_if<int>(&change.value)) {
      rc = sqlite3_bind_text(stmt, 2, kTypeInt, -1, SQLITE_STATIC);
      if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 3, *v);
    } else {
      const auto& s = std::get<std::string>(change.value);
      rc = sqlite3_bind_text(stmt, 2, kTypeString, -1, SQLITE_STATIC);
      if (rc == SQLITE_OK) rc = sqlite3_bind_text64(stmt, 3, s.data(), s.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
  }
  if (rc != SQLITE_OK) {
    why = "binding: " + ErrorText(db_, rc);
    // Drops what was bound before the failure, so the statement's next use starts empty.
    sqlite3_clear_bindings(stmt);
    return false;
  }
  return Run(stmt, why);
}

// Steps one of the prepared statements once and readies it for reuse. lastRc_ keeps the code so
// that Flush can tell a lock from other failures.
bool SqlitePrefStore::Run(sqlite3_stmt* stmt, std::string& why) {
  int rc = sqlite3_step(stmt);
  lastRc_ = rc;
  bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  // Read before the reset below, while the handle still holds this step's message.
  if (!ok) why = ErrorText(db_, rc);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

}  // namespace qx
