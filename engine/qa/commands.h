#pragma once
// The registry of QA commands. Engine and game code register commands at file scope:
//   static const bool reg = qx::QaCommands::Register("open-level", "INDEX:int", [](QaContext& ctx, const QaArgs& a) {
//     ...; return true;  // or: return ctx.Fail("...");
//   });
// A command name is one or two words ("wait", "clock set"); expectations are commands named
// "expect NAME". See args.h for the signature language.
#include <functional>
#include <string>
#include <vector>

#include "engine/qa/args.h"
#include "engine/qa/context.h"

namespace qx {

/// Runs one line; returns false after ctx.Fail(...) when the line fails.
using QaHandler = std::function<bool(QaContext&, const QaArgs&)>;

struct QaCommand {
  std::string name;
  QaSignature signature;
  QaHandler handler;
  std::string Usage() const { return signature.Usage(name); }
};

class QaCommands {
 public:
  /// Adds a command. A name that is taken, or a malformed signature, is logged as an error and
  /// returns false (the first registration stays).
  static bool Register(const std::string& name, const std::string& signature, QaHandler handler);
  /// Replaces an existing command (the game refining an engine one, such as "expect sound").
  static bool Replace(const std::string& name, const std::string& signature, QaHandler handler);
  static const QaCommand* Find(const std::string& name);
  /// The command a line starts with: the longest registered name among its first two words.
  /// Sets `words` to the number of words the name used.
  static const QaCommand* Resolve(const std::vector<QaToken>& tokens, size_t& words);
  static std::vector<const QaCommand*> All();
};

class QaExpectations {
 public:
  /// Registers the command "expect NAME".
  static bool Register(const std::string& name, const std::string& signature, QaHandler handler) {
    return QaCommands::Register("expect " + name, signature, std::move(handler));
  }
};

}  // namespace qx
