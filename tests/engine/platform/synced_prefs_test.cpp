/*
 * Checks that a preference store wrapped around another passes reads and writes through to it, and
 * that writes and deletes raise a stale flag which TakeStale reports and clears.
 */
#include "engine/platform/synced_prefs.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(SyncedPrefStore, EveryKindOfWriteMarksTheCopyStaleOnceReadsDoNot) {
  SyncedPrefStore store(std::make_unique<MemoryPrefStore>());
  EXPECT_FALSE(store.TakeStale());
  store.GetInt("coins", 50);
  store.HasKey("coins");
  store.Keys();
  EXPECT_FALSE(store.TakeStale());

  store.SetInt("coins", 25);
  store.SetString("name", "x");
  EXPECT_TRUE(store.TakeStale());
  EXPECT_FALSE(store.TakeStale());  // one sync for the writes of a frame
  EXPECT_EQ(store.GetInt("coins"), 25);
  EXPECT_EQ(store.inner().GetString("name"), "x");

  store.DeleteKey("name");
  EXPECT_TRUE(store.TakeStale());
  EXPECT_FALSE(store.HasKey("name"));
  // The flag was cleared just above, so the next one can only come from DeleteAll.
  store.DeleteAll();
  EXPECT_TRUE(store.TakeStale());
  EXPECT_TRUE(store.Keys().empty());
  EXPECT_EQ(store.Status(), PrefStatus::Memory);
}

}  // namespace
}  // namespace qx
