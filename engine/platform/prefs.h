#pragma once
// The preference store: the player's saved values (coins, progress, settings) by key.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/main_thread.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qx {

class Context;

/// How far the store's writes reach.
enum class PrefStatus {
  Memory,    ///< an in-memory store by design (tests, headless runs without a file)
  Durable,   ///< every write that returned is on disk
  Degraded,  ///< meant to be on disk, but some or all writes are held in memory only (see LastError)
};

/// Int and string values by key. A key holds one type: reading it as the other type gives the default.
/// Not thread-safe: call from the main thread.
class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
  virtual bool HasKey(const std::string& key) = 0;
  /// Durable when it returns, unless the store reports Degraded.
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  /// Every key, sorted.
  virtual std::vector<std::string> Keys() = 0;
  virtual PrefStatus Status() const = 0;
  /// The last thing that went wrong (empty while all is well).
  virtual std::string LastError() const { return {}; }

  /// Writes between BeginBatch and the matching EndBatch reach the disk together or not at all.
  /// Batches nest; the outermost EndBatch saves. Reads inside a batch see its writes.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}
  /// Waits up to `timeout` for changes still being saved in the background; true when every
  /// change is on disk (false for a store that keeps changes in memory only).
  virtual bool WaitForWrites(std::chrono::milliseconds timeout) {
    (void)timeout;
    return true;
  }
  /// Makes sure the file written is still the one the store's path names (the app goes to the
  /// background or comes back): a file deleted or replaced meanwhile is reopened and every value
  /// held is written back. Writes check this by themselves.
  virtual void CheckFile() {}
  /// The saved game comes from a newer version of the game (a newer schema, or a value this one
  /// cannot read was about to be written over): what it holds is left as it is and progress is
  /// not saved until the game is updated.
  virtual bool NeedsNewerVersion() const { return false; }

  /// The running game's store; an in-memory one until the platform installs its own.
  static PrefStore& In(Context& context);
  /// Installs a store (not owned) in the context; nullptr restores its in-memory one.
  static void Set(Context& context, PrefStore* store);
};

/// Groups the writes of its lifetime into one transaction of the store.
class PrefBatch {
 public:
  explicit PrefBatch(PrefStore& store) : store_(store) { store_.BeginBatch(); }
  ~PrefBatch() { store_.EndBatch(); }
  PrefBatch(const PrefBatch&) = delete;
  PrefBatch& operator=(const PrefBatch&) = delete;

 private:
  PrefStore& store_;
};

/// A store that lives only as long as the process.
class MemoryPrefStore : public PrefStore {
 public:
  using Value = std::variant<int, std::string>;

  int GetInt(const std::string& key, int defaultValue = 0) override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
  bool HasKey(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() override;
  PrefStatus Status() const override { return PrefStatus::Memory; }
  const std::map<std::string, Value>& Values() const { return values_; }

 private:
  std::map<std::string, Value> values_;
};

/// A store in an SQLite file (WAL, synchronous=FULL, one transaction per write or batch), with every
/// value cached in memory. A corrupt file is moved aside to "<path>.corrupt-<time>" and a fresh store
/// starts; a file that cannot be written (read-only, folder unwritable, disk full) keeps the game
/// playing with its changes held in memory, logged, and retried on the next write. A file of a
/// newer schema version is only read; a row this version cannot read is never written over. A
/// file deleted or replaced under the game is reopened and everything held written back. A file that
/// another process holds locked never stalls the caller for more than a few milliseconds: the
/// changes wait in memory and a background writer saves them once the lock is gone. At
/// destruction it waits a bounded time for them and logs what could not be saved.
class SqlitePrefStore : public PrefStore {
 public:
  /// The background writer's news reaches the game through `mainThread` (its context's queue).
  explicit SqlitePrefStore(std::string path, std::shared_ptr<MainThreadQueue> mainThread = nullptr);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  int GetInt(const std::string& key, int defaultValue = 0) override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
  bool HasKey(const std::string& key) override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() override;
  PrefStatus Status() const override;
  std::string LastError() const override;
  void BeginBatch() override;
  void EndBatch() override;
  bool WaitForWrites(std::chrono::milliseconds timeout) override;
  void CheckFile() override;
  bool NeedsNewerVersion() const override;

  /// The schema version this game writes (SQLite's user_version); a file of a later one is only read.
  static constexpr int kSchemaVersion = 1;

  /// How long a write waits for a lock held elsewhere before the background writer takes over,
  /// and how long destruction waits for the background writer.
  static constexpr std::chrono::milliseconds kLockWait{3};
  static constexpr std::chrono::milliseconds kExitWait{2000};

  const std::string& Path() const { return path_; }
  /// Where a corrupt file was moved at open (empty if none was).
  const std::string& MovedAsideTo() const { return movedAsideTo_; }

 private:
  enum class OpenResult { Ok, Corrupt, CannotWrite, Newer, Failed };
  struct Change {
    bool erase = false;
    MemoryPrefStore::Value value;
    uint64_t seq = 0;  // order of the change, so a newer one is not taken for the one just saved
  };

  void Open();
  OpenResult TryOpen(std::string& why);
  OpenResult Inspect(std::string& why);
  bool SetUp(std::string& why);
  void LoadReadOnly();
  int LoadValues(sqlite3* db);
  bool MoveAside(std::string& why);
  void Close();
  void Fail(const std::string& msg);
  bool FileReplaced(std::string& how) const;
  void Reopen(const std::string& how);
  bool Held(const std::string& key);

  void Write(const std::string& key, const Change& change);
  void Persist(const std::string& what);
  bool Flush(const std::string* only, std::string& why, bool& busy);
  bool Apply(const std::string& key, const Change& change, std::string& why);
  bool Run(sqlite3_stmt* stmt, std::string& why);
  static int OnBusy(void* self, int count);
  void HandToWriter(const std::string& why);
  void WriterLoop();
  void StopWriter();
  std::string PendingKeys(size_t max) const;
  void ClearError();
  void SetError(const std::string& msg);

  void ToMainThread(std::function<void()> fn);
  std::string path_;
  std::shared_ptr<MainThreadQueue> mainThread_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;

  MemoryPrefStore cache_;
  // Guards pending_, eraseAllPending_, grouped_, lastError_ and the hand-over of db_: while
  // writerOwns_ is set only the background writer touches db_.
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the writer waits on it for retries, stop and new changes
  std::condition_variable saved_;
  // Changes not yet on disk, written before the next change; eraseAllPending_ comes first.
  std::map<std::string, Change> pending_;
  bool eraseAllPending_ = false;
  std::set<std::string> grouped_;  // pending keys from a batch: never saved on their own
  int batchDepth_ = 0;
  std::set<std::string> memoryOnly_;    // keys whose values are too large to ever save
  bool writable_ = false;               // false: the file could not be opened for writing, memory only
  bool newer_ = false;                  // the file comes from a newer schema: read, never written
  std::set<std::string> unreadable_;    // keys whose rows this version cannot read: never written over
  std::set<std::string> heldBack_;      // of those, the ones the game changed (kept in memory only)
  uint64_t fileDev_ = 0, fileIno_ = 0;  // the file opened, to notice another one under its name
  std::string lastError_;
  std::string movedAsideTo_;
  std::atomic<int64_t> busyDeadlineNs_{0};  // steady-clock time after which a locked file gives up
  std::atomic<bool> stopping_{false};
  std::atomic<int64_t> exitDeadlineNs_{0};
  bool writerOwns_ = false;
  std::thread writer_;
  uint64_t seq_ = 0;
  uint64_t eraseAllSeq_ = 0;
  int lastRc_ = 0;  // of the last statement run on db_, by its owner
  size_t lengthLimit_ = 0;
};

}  // namespace qx
