#pragma once
// The preference store: the player's saved values (coins, progress, settings) by key.
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qx {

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

  /// The game's current store; an in-memory one until the platform installs its own.
  static PrefStore& Get();
  /// Installs a store (not owned); nullptr restores the in-memory default.
  static void Set(PrefStore* store);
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

 private:
  std::map<std::string, Value> values_;
};

/// A store in an SQLite file (WAL, synchronous=FULL, one transaction per write), with every value
/// cached in memory. A corrupt file is moved aside to "<path>.corrupt-<time>" and a fresh store
/// starts; a file that cannot be written (read-only, folder unwritable, disk full) keeps the game
/// playing with its changes held in memory, logged, and retried on the next write.
class SqlitePrefStore : public PrefStore {
 public:
  explicit SqlitePrefStore(std::string path);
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
  std::string LastError() const override { return lastError_; }

  const std::string& Path() const { return path_; }
  /// Where a corrupt file was moved at open (empty if none was).
  const std::string& MovedAsideTo() const { return movedAsideTo_; }

 private:
  enum class OpenResult { Ok, Corrupt, CannotWrite, Failed };
  struct Change {
    bool erase = false;
    MemoryPrefStore::Value value;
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

  void Write(const std::string& key, const Change& change);
  void Persist(const std::string& what);
  bool Flush(const std::string* only, std::string& why);
  bool Apply(const std::string& key, const Change& change, std::string& why);
  bool Run(sqlite3_stmt* stmt, std::string& why);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;

  MemoryPrefStore cache_;
  // Changes not yet on disk, written before the next change; eraseAllPending_ comes first.
  std::map<std::string, Change> pending_;
  bool eraseAllPending_ = false;
  std::set<std::string> memoryOnly_;  // keys whose values are too large to ever save
  bool writable_ = false;             // false: the file could not be opened for writing, memory only
  std::string lastError_;
  std::string movedAsideTo_;
};

}  // namespace qx
