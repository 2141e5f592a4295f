#include "engine/platform/instance_lock.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#endif

namespace qx {

#ifdef __EMSCRIPTEN__

// A page keeps its store in the browser's storage; tabs are kept apart by the page itself.
InstanceLock::Result InstanceLock::Acquire(const std::string& storePath, std::string&) {
  path_ = storePath + ".lock";
  return Result::Held;
}

InstanceLock::~InstanceLock() = default;

#else

namespace {

// The pid the holder wrote into the lock file, or 0.
long HolderPid(int fd) {
  char buf[32] = {};
  ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
  if (n <= 0) return 0;
  char* end = nullptr;
  long pid = std::strtol(buf, &end, 10);
  return end != buf && pid > 0 ? pid : 0;
}

}  // namespace

InstanceLock::Result InstanceLock::Acquire(const std::string& storePath, std::string& why) {
  // A store reached through a link is locked where it really is, whatever name it was given.
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::path(storePath).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::filesystem::path real = std::filesystem::weakly_canonical(storePath, ec);
  path_ = (ec ? std::filesystem::path(storePath) : real).string() + ".lock";

  // Non-blocking: a named pipe in its place must not hang the start.
  int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | flags, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path_.c_str(), O_RDONLY | flags);
  if (fd < 0) {
    why = "cannot open the lock file '" + path_ + "': " + std::strerror(errno);
    return Result::Unavailable;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "the lock file '" + path_ + "' is not a regular file";
    ::close(fd);
    return Result::Unavailable;
  }
  int rc;
  while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    int err = errno;
    if (err == EWOULDBLOCK) {
      long pid = HolderPid(fd);
      why = "the game is already running on the saved game '" + storePath + "'" +
            (pid ? " (process " + std::to_string(pid) + ")" : std::string());
      ::close(fd);
      return Result::HeldElsewhere;
    }
    why = "cannot lock '" + path_ + "': " + std::strerror(err);
    ::close(fd);
    return Result::Unavailable;
  }
  // Who holds it, for the message a second start gives; a lock file opened read-only stays as it is.
  std::string pid = std::to_string(::getpid()) + "\n";
  bool noted = ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) == ssize_t(pid.size());
  (void)noted;  // without it a second start only cannot name the process
  fd_ = fd;
  return Result::Held;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

#endif

}  // namespace qx
