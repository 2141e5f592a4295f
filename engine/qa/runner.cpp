/*
 * Turns a script file into bound steps and runs them through one context. RunFile vets and reads
 * the file, RunText parses and compiles the text, then calls each step's handler in turn. Nothing
 * runs unless every line has compiled, so a typo on the last line fails before the first command
 * has had an effect.
 */
#include "engine/qa/runner.h"

#include <exception>
#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"

namespace qx {

std::optional<std::vector<QaStep>> CompileQaScript(const QaScript& script, std::string& error) {
  std::vector<QaStep> steps;
  for (auto& line : script.lines) {
    auto where = script.file + ":" + std::to_string(line.number) + ": ";
    size_t words = 0;
    const QaCommand* cmd = QaCommands::Resolve(line.tokens, words);
    if (!cmd) {
      // The first token exists because ParseQaScript drops lines without tokens.
      const auto& t = line.tokens;
      if (t[0].text == "expect" && !t[0].quoted)
        error = where + (t.size() < 2 ? "expect needs what to check" : "unknown expectation \"" + t[1].text + "\"");
      else
        error = where + "unknown command \"" + t[0].text + "\"";
      return std::nullopt;
    }
    QaStep step{line.number, cmd, {}};
    // Resolve sets words to the number of tokens the command's name takes: 2 for "clock set T",
    // which leaves T to match against the signature.
    std::vector<QaToken> rest(line.tokens.begin() + long(words), line.tokens.end());
    std::string why;
    if (!MatchQaArgs(cmd->signature, rest, step.args, why)) {
      error = where + cmd->name + ": " + why + " (usage: " + cmd->Usage() + ")";
      return std::nullopt;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

QaRunner::QaRunner(QaHost& host) : ctx_(host, "") {}

bool QaRunner::RunText(const std::string& text, const std::string& file) {
  linesRun_ = 0;
  interruptedBy_ = 0;
  error_.clear();
  auto script = ParseQaScript(text, file, error_);
  if (!script) return false;
  auto steps = CompileQaScript(*script, error_);
  if (!steps) return false;
  ctx_.SetFile(file);
  // The context outlives a run, so texts forbidden by an earlier script must be dropped here.
  ctx_.ClearForbidden();
  for (auto& step : *steps) {
    ctx_.SetLine(step.line);
    bool ok = false;
    try {
      ok = step.command->handler(ctx_, step.args);
    } catch (const QaInterrupted& e) {
      // QaInterrupted derives from std::runtime_error, so this handler has to stay ahead of the
      // general one, or a signal would be reported as a failed command.
      interruptedBy_ = e.signal;
      error_ = file + ":" + std::to_string(step.line) + ": " + e.what();
      return false;
    } catch (const std::exception& e) {
      ctx_.Fail(step.command->name + " stopped with an exception: " + e.what());
    }
    // A forbidden text that showed during the line fails it, whatever else the line found.
    if (!ctx_.forbiddenSeen().empty()) {
      error_ = file + ":" + std::to_string(step.line) + ": " + ctx_.forbiddenSeen() + ", a text the script forbids";
      return false;
    }
    if (!ok) {
      error_ = file + ":" + std::to_string(step.line) + ": " +
               (ctx_.error().empty() ? step.command->name + " failed" : ctx_.error());
      return false;
    }
    // Counts unrolled lines: a two-line body under "repeat 3" adds 6.
    ++linesRun_;
  }
  return true;
}

bool QaRunner::RunFile(const std::string& path) {
  linesRun_ = 0;
  // A device, a pipe or a folder is no script: /dev/zero would be read until memory runs out.
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    error_ = path + ": cannot read the script" + (ec ? ": " + ec.message() : std::string(": no such file"));
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error_ = path + ": the script is not a regular file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  // One byte over the limit is enough to tell a script of exactly the limit from a larger one.
  std::string text(kMaxQaScriptBytes + 1, '\0');
  in.read(text.data(), std::streamsize(text.size()));
  // A file shorter than the buffer sets both eof and fail, which is the normal case; fail without
  // eof is a read error.
  if (in.bad() || (!in && !in.eof())) {
    error_ = path + ": cannot read the script";
    return false;
  }
  text.resize(size_t(in.gcount()));
  if (text.size() > kMaxQaScriptBytes) {
    error_ = path + ": the script is larger than " + std::to_string(kMaxQaScriptBytes >> 20) + " MB";
    return false;
  }
  return RunText(text, path);
}

}  // namespace qx
