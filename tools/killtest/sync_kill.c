// Preloaded into the game by killtest.py --at-every-sync: counts the syncs (fsync, fdatasync) of
// files whose path starts with QX_SYNC_PATH and kills the process with SIGKILL at sync number
// QX_KILL_AT_SYNC, just before it (QX_KILL_WHEN=before) or just after it returns (after).
// With QX_SYNC_LOG set, every counted sync appends a line naming the file, so a first run can
// count the sync points of a workload.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int counted;

static int Watched(int fd, char* path, size_t size) {
  const char* prefix = getenv("QX_SYNC_PATH");
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = readlink(link, path, size - 1);
  if (n < 0) return 0;
  path[n] = 0;
  return prefix && strncmp(path, prefix, strlen(prefix)) == 0;
}

static void Note(const char* path) {
  const char* log = getenv("QX_SYNC_LOG");
  if (!log) return;
  int fd = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char line[4200];
  int len = snprintf(line, sizeof line, "%d\t%s\n", counted, path);
  if (write(fd, line, (size_t)len) < 0) {
  }
  close(fd);
}

static int Around(int fd, int (*real)(int)) {
  char path[4096];
  if (!Watched(fd, path, sizeof path)) return real(fd);
  ++counted;
  Note(path);
  const char* at = getenv("QX_KILL_AT_SYNC");
  const char* when = getenv("QX_KILL_WHEN");
  int kill_here = at && atoi(at) == counted;
  int after = when && strcmp(when, "after") == 0;
  if (kill_here && !after) raise(SIGKILL);
  int rc = real(fd);
  if (kill_here) raise(SIGKILL);
  return rc;
}

int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  return Around(fd, real);
}

int fdatasync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
  return Around(fd, real);
}
