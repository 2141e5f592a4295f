// Cases the reliability harnesses found, kept in the normal suite.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/platform/prefs.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& name) {
  auto dir = fs::temp_directory_path() / ("qx-reliability-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The damaged-store run: with no room to grow any file, SQLite cannot make its index file, and the
// saved coins were read as none (the player saw 50 coins until the disk had room again).
TEST(StoreOnAFullDisk, StillReadsTheSavedValues) {
  auto dir = FreshFolder("full");
  std::string path = (dir / "prefs.db").string();
  {
    SqlitePrefStore store(path);
    store.SetInt("coins", 4321);
    store.SetString("lastGiftTime", "-8586237700854775808");
  }
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit full = saved;
  full.rlim_cur = fs::file_size(path);
  setrlimit(RLIMIT_FSIZE, &full);
  {
    SqlitePrefStore store(path);
    EXPECT_EQ(store.GetInt("coins"), 4321);
    EXPECT_EQ(store.GetString("lastGiftTime"), "-8586237700854775808");
    store.SetInt("coins", 5);
    EXPECT_EQ(store.GetInt("coins"), 5);  // play goes on in memory
    EXPECT_EQ(store.Status(), PrefStatus::Degraded);
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  SqlitePrefStore again(path);
  EXPECT_EQ(again.GetInt("coins"), 4321);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qx
