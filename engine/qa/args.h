#pragma once
// Command signatures and the arguments they match. A signature is a space-separated list:
//   NAME:num   a number          NAME:int    an integer        NAME        any word or string
//   NAME:target an object name or path, or two numbers `x y` in canvas units
//   NAME:object an object name or path (never coordinates)
//   on|off     one of the listed words (lower case; a single word is a required keyword)
//   [ITEM]     optional          NAME...     every remaining word (zero or more)
// Unquoted words that look like numbers are never object names, so `press 1 540 960` and
// `press 540 960` both read unambiguously.
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/qa/script.h"

namespace qx {

enum class QaParamKind { Number, Int, Word, Target, Object, Choice, Rest };

struct QaParam {
  std::string name;
  QaParamKind kind = QaParamKind::Word;
  std::vector<std::string> choices;
  bool optional = false;
};

struct QaSignature {
  std::vector<QaParam> params;
  /// Parses the signature language above; throws std::invalid_argument on a malformed one.
  static QaSignature Parse(const std::string& spec);
  /// "press [POINTER] TARGET"
  std::string Usage(const std::string& command) const;
};

/// Where a command acts: a named object of the active scene or a canvas point.
struct QaTarget {
  bool isPoint = false;
  Vec2 point;
  std::string name;
  /// `"okButton"` or `(540, 960)` for messages.
  std::string Describe() const;
};

struct QaArg {
  bool present = false;
  std::string text;  ///< the word as written (Rest: words joined by spaces)
  double number = 0;
  int integer = 0;
  QaTarget target;
  std::vector<std::string> rest;
};

/// Arguments of one line, by parameter name.
class QaArgs {
 public:
  bool Has(const std::string& name) const;
  /// The value, or `fallback` for an absent optional parameter.
  double Number(const std::string& name, double fallback = 0) const;
  int Int(const std::string& name, int fallback = 0) const;
  std::string Text(const std::string& name, const std::string& fallback = "") const;
  QaTarget Target(const std::string& name) const;
  std::vector<std::string> Rest(const std::string& name) const;

  std::map<std::string, QaArg> values;
};

/// Matches `tokens` against `sig`. On mismatch returns false with a message naming the argument
/// ("expected a number for SECONDS, got \"soon\"", "missing TARGET", "unexpected \"x\"").
bool MatchQaArgs(const QaSignature& sig, const std::vector<QaToken>& tokens, QaArgs& out, std::string& error);

}  // namespace qx
