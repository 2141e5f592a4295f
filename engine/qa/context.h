#pragma once
// What a QA command sees while it runs: the host, the line being run, helpers to find targets,
// step frames and report failures, and the log and cursors that "since the last check"
// expectations share.
#include <map>
#include <string>
#include <vector>

#include "engine/qa/args.h"
#include "engine/qa/forbidden_texts.h"
#include "engine/qa/host.h"
#include "engine/qa/log_record.h"

namespace qx {

/// "text" with quotes, backslashes and newlines escaped, for messages.
std::string QaQuote(const std::string& text);

class QaContext {
 public:
  QaContext(QaHost& h, std::string file) : host(h), file_(std::move(file)) {}
  QaContext(const QaContext&) = delete;
  QaContext& operator=(const QaContext&) = delete;

  QaHost& host;
  Engine& engine() { return host.engine(); }
  /// The context of the game the script drives.
  Context& context() { return host.engine().context(); }
  App* app() { return host.app(); }
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  void SetFile(std::string file) { file_ = std::move(file); }
  /// Starts a line: clears the previous failure.
  void SetLine(int line) {
    line_ = line;
    error_.clear();
  }

  /// Records why the line failed and returns false: `return ctx.Fail("pointer 1 is not down");`.
  bool Fail(const std::string& message);
  /// Fail("expected " + expected + ", got " + got).
  bool Mismatch(const std::string& expected, const std::string& got);
  /// The message of the last failure (without FILE:LINE).
  const std::string& error() const { return error_; }

  /// Runs `frames` frames of 1/60 s. After each, the texts on screen are held against
  /// `forbiddenTexts`; the first one seen is kept in forbiddenSeen().
  void Step(int frames = 1);

  /// Texts the script forbids on screen ("forbid-text").
  ForbiddenTexts forbiddenTexts;
  /// The first forbidden text seen on screen, as `"PATH" shows "TEXT"`; empty while none was.
  const std::string& forbiddenSeen() const { return forbiddenSeen_; }
  /// A new script starts with nothing forbidden.
  void ClearForbidden() {
    forbiddenTexts = {};
    forbiddenSeen_.clear();
  }

  /// Every live object of the scene and the persistent objects whose path ends with
  /// `nameOrPath` ("okButton", "HintPanel/bg"), in tree order.
  std::vector<Object*> FindAll(const std::string& nameOrPath);
  /// The object a script means: the one shown match, else the first (hidden) match; nullptr when
  /// there is none, or (with `ambiguous` set) when several matches are shown.
  Object* Find(const std::string& nameOrPath, bool* ambiguous = nullptr);
  /// Find, or a failure "unknown target ..." / "target ... is ambiguous ...".
  Object* FindOrFail(const QaTarget& target);
  /// The canvas point a pointer command acts on: the point itself, or the centre of the
  /// object's world rect. Fails for unknown and hidden objects.
  bool PointOf(const QaTarget& target, Vec2& out);

  /// Log lines written since the last call with the same `cursor` (the first call: since the
  /// process started); moves the cursor to the end.
  std::vector<QaLogLine> TakeLog(const std::string& cursor);
  /// A named position in some record ("urls", "sounds", ...) for "since the last check" tests.
  size_t& Cursor(const std::string& name) { return cursors_[name]; }

  /// Pointers the script holds down, by finger id, with their last position.
  std::map<int, Vec2> pointers;

 private:
  std::string file_;
  int line_ = 0;
  std::string error_;
  std::string forbiddenSeen_;
  std::map<std::string, size_t> cursors_;
};

}  // namespace qx
