#pragma once
// Whether what a run did (the sounds asked for, the analytics events sent) is kept in memory for
// checks to read: on for tests and QA runs, off for a player's run, which would otherwise hold
// everything it ever did.
#include <atomic>

namespace qx {

inline std::atomic<bool>& KeepRunRecordsFlag() {
  // Process-wide: main sets it once for the kind of run, before any game starts.
  static std::atomic<bool> keep{true};
  return keep;
}
inline bool KeepRunRecords() { return KeepRunRecordsFlag().load(std::memory_order_relaxed); }
inline void SetKeepRunRecords(bool keep) { KeepRunRecordsFlag().store(keep, std::memory_order_relaxed); }

}  // namespace qx
