/*
 * Keeps one process-wide table of QA commands by name and finds the command that a tokenized
 * script line starts with. Register and Replace both go through Add, which checks the name, parses
 * the signature and only then changes the table; Resolve looks names up through Find.
 */
#include "engine/qa/commands.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"

namespace qx {
namespace {

// A function-local static is built on first use, so registrations in other files' static
// initializers work in whatever order they run.
std::map<std::string, std::unique_ptr<QaCommand>>& Table() {
  // Process-wide: filled at load time by each module's file; a command gets its game from its call.
  static std::map<std::string, std::unique_ptr<QaCommand>> t;
  return t;
}

bool Add(const std::string& name, const std::string& signature, QaHandler handler, bool replace) {
  auto& t = Table();
  if (!replace && t.count(name)) {
    Log::Error("QA command \"" + name + "\" is registered twice");
    return false;
  }
  if (replace && !t.count(name)) {
    Log::Error("QA command \"" + name + "\" cannot be replaced: it is not registered");
    return false;
  }
  auto cmd = std::make_unique<QaCommand>();
  cmd->name = name;
  cmd->handler = std::move(handler);
  try {
    cmd->signature = QaSignature::Parse(signature);
  } catch (const std::invalid_argument& e) {
    Log::Error("QA command \"" + name + "\": " + e.what());
    return false;
  }
  // Replacing destroys the old QaCommand, so pointers to it obtained from Find, Resolve or All
  // dangle afterwards.
  t[name] = std::move(cmd);
  return true;
}

}  // namespace

bool QaCommands::Register(const std::string& name, const std::string& signature, QaHandler handler) {
  return Add(name, signature, std::move(handler), false);
}
bool QaCommands::Replace(const std::string& name, const std::string& signature, QaHandler handler) {
  return Add(name, signature, std::move(handler), true);
}

const QaCommand* QaCommands::Find(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second.get();
}

const QaCommand* QaCommands::Resolve(const std::vector<QaToken>& tokens, size_t& words) {
  if (tokens.empty() || tokens[0].quoted) return nullptr;
  // Two words go first, so "clock set" wins over a command named "clock". A quoted second word is
  // an argument and is not tried as part of a name.
  if (tokens.size() >= 2 && !tokens[1].quoted)
    if (auto* c = Find(tokens[0].text + " " + tokens[1].text)) {
      words = 2;
      return c;
    }
  if (auto* c = Find(tokens[0].text)) {
    words = 1;
    return c;
  }
  return nullptr;
}

std::vector<const QaCommand*> QaCommands::All() {
  std::vector<const QaCommand*> out;
  for (auto& [n, c] : Table()) out.push_back(c.get());
  return out;
}

}  // namespace qx
