#pragma once
// One running game per saved game: a lock on a file beside the store, held for the whole run and
// let go by the system when the process ends (a crash or a kill included).
#include <string>

namespace qx {

class InstanceLock {
 public:
  enum class Result {
    Held,           ///< this process is the store's only writer until the lock is destroyed
    HeldElsewhere,  ///< another running game holds it: this one must not touch the store
    Unavailable,    ///< no lock can be had here (a read-only folder, say); `why` says what failed
  };

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  /// Takes the lock for the store at `storePath` without waiting. With HeldElsewhere, `why` names
  /// the store and, when it is known, the process that holds it. The browser build has no such
  /// lock yet: it always reports Held.
  Result Acquire(const std::string& storePath, std::string& why);
  /// The lock file ("<store>.lock", beside the store with its links resolved).
  const std::string& Path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace qx
