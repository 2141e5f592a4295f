// The store's values read back: a store file of any bytes, or a well-formed one holding rows of any
// key, type and value, opens, reads and takes a write without crashing. The first byte picks which.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/prefs.h"
#include "fuzz/fuzz_support.h"

namespace {

// Rows from the bytes: each row is key, type and value, each picked by a tag byte.
void WriteRows(const std::string& path, const uint8_t* data, size_t size) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &stmt, nullptr);
  size_t i = 0;
  auto take = [&](int column) {
    if (i >= size) return;
    uint8_t tag = data[i++];
    size_t len = i < size ? data[i++] % 24 : 0;
    len = std::min(len, size - i);
    const char* text = reinterpret_cast<const char*>(data + i);
    switch (tag % 5) {
      case 0:
        sqlite3_bind_text(stmt, column, text, int(len), SQLITE_TRANSIENT);
        break;
      case 1:
        sqlite3_bind_blob(stmt, column, text, int(len), SQLITE_TRANSIENT);
        break;
      case 2: {
        sqlite3_int64 v = 0;
        for (size_t k = 0; k < len && k < 8; ++k) v = (v << 8) | data[i + k];
        sqlite3_bind_int64(stmt, column, v);
        break;
      }
      case 3:
        sqlite3_bind_double(stmt, column, double(len) / 3.0);
        break;
      default:
        sqlite3_bind_text(stmt, column, tag & 8 ? "int" : "string", -1, SQLITE_STATIC);
        break;
    }
    i += len;
  };
  while (stmt && i < size) {
    take(1);
    take(2);
    take(3);
    sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& dir = qx::fuzz::Setup();
  if (size < 1) return 0;
  std::filesystem::remove_all(dir + "/prefs");
  std::filesystem::create_directories(dir + "/prefs");
  std::string path = dir + "/prefs/prefs.db";
  if (data[0] & 1)
    WriteRows(path, data + 1, size - 1);
  else
    qx::fuzz::WriteFile(path, data + 1, size - 1);
  qx::SqlitePrefStore store(path);
  for (auto& key : store.Keys()) {
    (void)store.GetInt(key);
    (void)store.GetString(key);
  }
  store.SetInt("coins", 7);
  if (store.Status() == qx::PrefStatus::Durable && store.GetInt("coins") != 7) __builtin_trap();
  return 0;
}
