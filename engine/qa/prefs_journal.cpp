// "prefs journal FILE": every write to the preference store is appended to FILE before it starts
// ("begin") and after it returns ("ack", with the store's status), so a harness that kills the game
// can tell which values the game had acknowledged. The store's values at that moment come first
// ("snap" lines, then "ready"). A batch opens with "batch"; its writes are acknowledged as
// "batched", and "commit" / "committed" (with the status) bracket the moment it is saved. Each
// line is one write(2), so a kill never tears a line. A journal that cannot be written is an error.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/qa/commands.h"

namespace qx {
namespace {

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

const char* StatusName(PrefStatus s) {
  switch (s) {
    case PrefStatus::Memory:
      return "memory";
    case PrefStatus::Durable:
      return "durable";
    case PrefStatus::Degraded:
      return "degraded";
  }
  return "?";
}

class JournalPrefStore : public PrefStore {
 public:
  JournalPrefStore(PrefStore& inner, int fd, std::string path) : inner_(inner), fd_(fd), path_(std::move(path)) {
    for (auto& key : inner_.Keys()) {
      // An int key reads the same whatever the default; a string key reads as the default.
      if (inner_.GetInt(key, 0) == inner_.GetInt(key, 1))
        Line("snap", key, "int", std::to_string(inner_.GetInt(key)));
      else
        Line("snap", key, "string", inner_.GetString(key));
    }
    Write("ready\t" + std::string(StatusName(inner_.Status())) + "\n");
  }
  ~JournalPrefStore() override { ::close(fd_); }

  int GetInt(const std::string& key, int defaultValue) override { return inner_.GetInt(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue) override {
    return inner_.GetString(key, defaultValue);
  }
  bool HasKey(const std::string& key) override { return inner_.HasKey(key); }
  void SetInt(const std::string& key, int value) override {
    Around(key, "int", std::to_string(value), [&] { inner_.SetInt(key, value); });
  }
  void SetString(const std::string& key, const std::string& value) override {
    Around(key, "string", value, [&] { inner_.SetString(key, value); });
  }
  void DeleteKey(const std::string& key) override {
    Around(key, "del", "", [&] { inner_.DeleteKey(key); });
  }
  void DeleteAll() override {
    Around("*", "delall", "", [&] { inner_.DeleteAll(); });
  }
  std::vector<std::string> Keys() override { return inner_.Keys(); }
  PrefStatus Status() const override { return inner_.Status(); }
  std::string LastError() const override { return inner_.LastError(); }
  void BeginBatch() override {
    if (depth_++ == 0) Write("batch\n");
    inner_.BeginBatch();
  }
  void EndBatch() override {
    if (depth_ == 0 || --depth_ > 0) return inner_.EndBatch();
    Write("commit\n");
    inner_.EndBatch();
    Write(std::string("committed\t") + StatusName(inner_.Status()) + "\n");
  }
  bool WaitForWrites(std::chrono::milliseconds timeout) override { return inner_.WaitForWrites(timeout); }
  void CheckFile() override { inner_.CheckFile(); }
  bool NeedsNewerVersion() const override { return inner_.NeedsNewerVersion(); }
  /// The error that stopped the journal (empty while it is written).
  const std::string& error() const { return error_; }

 private:
  template <class F>
  void Around(const std::string& key, const char* type, const std::string& value, F write) {
    Line("begin", key, type, value);
    write();
    Line("ack", key, type, value, depth_ > 0 ? "batched" : StatusName(inner_.Status()));
  }
  void Line(const char* what, const std::string& key, const char* type, const std::string& value,
            const char* status = nullptr) {
    std::string line = std::string(what) + "\t" + Escape(key) + "\t" + type + "\t" + Escape(value);
    if (status) line += std::string("\t") + status;
    Write(line + "\n");
  }
  void Write(const std::string& line) {
    if (!error_.empty()) return;
    size_t done = 0;
    while (done < line.size()) {
      ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A harness reading a cut journal would judge the store on half the story.
        error_ = "prefs journal \"" + path_ + "\": cannot write: " + (n < 0 ? std::strerror(errno) : "no progress");
        Log::Error(error_);
        return;
      }
      done += size_t(n);
    }
  }

  PrefStore& inner_;
  int fd_;
  std::string path_;
  std::string error_;
  int depth_ = 0;
};

// The journal of a game's run, kept with its context: it goes before the store it wraps.
struct InstalledJournal {
  std::unique_ptr<JournalPrefStore> journal;
};

const bool prefsJournalRegistered = QaCommands::Register("prefs journal", "FILE", [](QaContext& ctx, const QaArgs& a) {
  auto& installed = ctx.context().Part<InstalledJournal>().journal;
  if (installed) return ctx.Fail("prefs journal: a journal is already being written");
  std::string path = a.Text("FILE");
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return ctx.Fail("prefs journal \"" + path + "\": " + std::strerror(errno));
  auto journal = std::make_unique<JournalPrefStore>(PrefStore::In(ctx.context()), fd, path);
  if (!journal->error().empty()) return ctx.Fail(journal->error());
  installed = std::move(journal);
  PrefStore::Set(ctx.context(), installed.get());
  return true;
});

}  // namespace
}  // namespace qx
