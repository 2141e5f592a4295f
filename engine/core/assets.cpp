/*
 * Locates the asset folder and reads whole files from it. Changing the root also drops the
 * catalog's names and the parsed templates, since both describe the old folder. ReadTextFile opens
 * a path first and checks its type on the open descriptor, so the thing checked is the thing read.
 */
#include "engine/core/assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#ifndef QX_DEFAULT_ASSET_DIR
#define QX_DEFAULT_ASSET_DIR "assets"
#endif

namespace qx {

std::string Assets::DefaultRoot() {
  // An empty variable counts as unset; otherwise Path("x") would give "/x", at the top of the file
  // system.
  if (const char* env = std::getenv("QX_ASSETS"); env && *env) return env;
  return QX_DEFAULT_ASSET_DIR;
}

Assets::Assets() : root_(DefaultRoot()), catalog_(*this) {}

void Assets::SetRoot(std::string root) {
  root_ = std::move(root);
  Forget();
}

void Assets::Forget() {
  catalog_.Reload();
  templates_.clear();
}

std::optional<std::string> Assets::ReadStreaming(const std::string& relative) const {
  return ReadTextFile(Path(relative));
}

const char* FileKind(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

std::optional<std::string> ReadTextFile(const std::string& path, std::string* why) {
  auto fail = [&](const std::string& what) {
    if (why) *why = what;
    return std::nullopt;
  };
  // Without O_NONBLOCK opening a named pipe waits for a writer that never comes.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(std::string("not a regular file (") + FileKind(st.st_mode) + ")");
  }
  std::string text;
  // The size is only a hint: the loop reads until read returns 0, so a file that grows meanwhile
  // is still followed to its end.
  if (st.st_size > 0) text.reserve(size_t(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first because close may overwrite errno.
      int err = errno;
      ::close(fd);
      return fail(std::strerror(err));
    }
    if (n == 0) break;
    text.append(buf, size_t(n));
  }
  ::close(fd);
  return text;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace qx
