/*
 * QaSignature::Parse turns signature text into an ordered parameter list, and MatchQaArgs fits a
 * script line's tokens to that list by backtracking: a parameter first tries to take tokens, and
 * an optional one may then be skipped. A successful match fills QaArgs::values, which the QaArgs
 * getters read back by parameter name. A failed match leaves the caller's arguments alone and
 * yields the message of the attempt that got furthest along the line.
 */
#include "engine/qa/args.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace qx {

QaSignature QaSignature::Parse(const std::string& spec) {
  QaSignature sig;
  std::istringstream in(spec);
  std::string item;
  while (in >> item) {
    QaParam p;
    // Brackets come off before the kind is read, so [NAME...] and [NAME:int] both work. The size
    // test leaves a bare [] as a plain word name.
    if (item.size() > 2 && item.front() == '[' && item.back() == ']') {
      p.optional = true;
      item = item.substr(1, item.size() - 2);
    }
    if (item.size() > 3 && item.ends_with("...")) {
      p.kind = QaParamKind::Rest;
      p.name = item.substr(0, item.size() - 3);
    } else if (auto colon = item.find(':'); colon != std::string::npos) {
      p.name = item.substr(0, colon);
      std::string kind = item.substr(colon + 1);
      if (kind == "num")
        p.kind = QaParamKind::Number;
      else if (kind == "int")
        p.kind = QaParamKind::Int;
      else if (kind == "target")
        p.kind = QaParamKind::Target;
      else if (kind == "object")
        p.kind = QaParamKind::Object;
      else
        throw std::invalid_argument("unknown argument kind \"" + kind + "\" in signature \"" + spec + "\"");
    } else if (!item.empty() && std::islower(static_cast<unsigned char>(item[0]))) {
      // The lower-case first letter alone makes a choice: on|off gives the choices on and off,
      // while the whole item stays the name, so handlers ask for it as "on|off".
      p.kind = QaParamKind::Choice;
      p.name = item;
      std::istringstream words(item);
      std::string w;
      while (std::getline(words, w, '|'))
        if (!w.empty()) p.choices.push_back(w);
    } else {
      p.name = item;
    }
    if (p.name.empty()) throw std::invalid_argument("empty argument name in signature \"" + spec + "\"");
    // Looks at the parameter before this one: Rest takes all remaining tokens, so nothing after it
    // could get one.
    if (!sig.params.empty() && sig.params.back().kind == QaParamKind::Rest)
      throw std::invalid_argument("NAME... must come last in signature \"" + spec + "\"");
    sig.params.push_back(std::move(p));
  }
  return sig;
}

std::string QaSignature::Usage(const std::string& command) const {
  std::string out = command;
  for (auto& p : params) {
    std::string s = p.kind == QaParamKind::Rest ? p.name + "..." : p.name;
    out += " " + (p.optional ? "[" + s + "]" : s);
  }
  return out;
}

std::string QaTarget::Describe() const {
  if (!isPoint) return "\"" + name + "\"";
  std::ostringstream o;
  o << "(" << point.x << ", " << point.y << ")";
  return o.str();
}

// A skipped optional parameter has an entry with present false, so finding the name is not enough.
bool QaArgs::Has(const std::string& name) const {
  auto it = values.find(name);
  return it != values.end() && it->second.present;
}
double QaArgs::Number(const std::string& name, double fallback) const {
  return Has(name) ? values.at(name).number : fallback;
}
int QaArgs::Int(const std::string& name, int fallback) const { return Has(name) ? values.at(name).integer : fallback; }
std::string QaArgs::Text(const std::string& name, const std::string& fallback) const {
  return Has(name) ? values.at(name).text : fallback;
}
QaTarget QaArgs::Target(const std::string& name) const { return Has(name) ? values.at(name).target : QaTarget{}; }
std::vector<std::string> QaArgs::Rest(const std::string& name) const {
  return Has(name) ? values.at(name).rest : std::vector<std::string>{};
}

namespace {

bool IsNumberWord(const QaToken& t, double& v) { return !t.quoted && ParseQaNumber(t.text, v); }

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Far beyond any time or place a script means, and small enough that seconds, milliseconds and
// pixels stay within what they are counted in.
constexpr double kScriptNumberLimit = 1e9;
// NaN fails both comparisons and so counts as out of range, as the infinities do.
bool InScriptRange(double v) { return v >= -kScriptNumberLimit && v <= kScriptNumberLimit; }
std::string OutOfRange(const std::string& name, const std::string& text) {
  return "expected a number from -1e9 to 1e9 for " + name + ", got " + Quote(text);
}

// Holds one match in progress. Of the failures met while backtracking it keeps the one at the
// furthest token, since that reading understood most of the line.
struct Matcher {
  const QaSignature& sig;
  const std::vector<QaToken>& tokens;
  size_t failAt = 0;
  std::string failWhy;
  bool failed = false;

  // A number out of range says more than any other reading of the same word, so it wins a tie.
  void Fail(size_t at, std::string why, bool outOfRange = false) {
    // Otherwise the first failure at a token stays. With [now] SECONDS:num and the word
    // 2000000000, the choice fails first at token 0, then SECONDS is out of range at the same
    // token and replaces that message.
    if (!failed || at > failAt || (outOfRange && at == failAt)) {
      failed = true;
      failAt = at;
      failWhy = std::move(why);
    }
  }

  // Tries to read one parameter at `ti`; returns the tokens used (0 = no fit) or -1 for Rest.
  int Read(const QaParam& p, size_t ti, QaArg& arg) {
    size_t n = tokens.size();
    if (p.kind == QaParamKind::Rest) {
      for (size_t i = ti; i < n; ++i) {
        arg.rest.push_back(tokens[i].text);
        arg.text += (i > ti ? " " : "") + tokens[i].text;
      }
      arg.present = true;
      // Rest returns the count of tokens left, which may be 0; present is what tells Match that 0
      // is a fit here.
      return int(n - ti);
    }
    if (ti >= n) {
      Fail(ti, "missing " + p.name);
      return 0;
    }
    const QaToken& t = tokens[ti];
    arg.text = t.text;
    double v = 0;
    switch (p.kind) {
      case QaParamKind::Number:
        if (!IsNumberWord(t, v)) {
          Fail(ti, "expected a number for " + p.name + ", got " + Quote(t.text));
          return 0;
        }
        if (!InScriptRange(v)) {
          Fail(ti, OutOfRange(p.name, t.text), true);
          return 0;
        }
        arg.number = v;
        break;
      case QaParamKind::Int:
        if (t.quoted || !ParseQaInt(t.text, arg.integer)) {
          Fail(ti, "expected an integer for " + p.name + ", got " + Quote(t.text));
          return 0;
        }
        // Lets Number() read an integer parameter as well.
        arg.number = arg.integer;
        break;
      case QaParamKind::Choice: {
        bool ok = false;
        for (auto& c : p.choices) ok = ok || (!t.quoted && c == t.text);
        if (!ok) {
          std::string list;
          for (auto& c : p.choices) list += (list.empty() ? "" : "|") + c;
          Fail(ti, "expected " + list + ", got " + Quote(t.text));
          return 0;
        }
        break;
      }
      case QaParamKind::Target: {
        double y = 0;
        // Two unquoted numbers in a row are a point and use two tokens; a lone one goes on to the
        // name checks below, where it is refused.
        if (IsNumberWord(t, v) && ti + 1 < n && IsNumberWord(tokens[ti + 1], y)) {
          if (!InScriptRange(v) || !InScriptRange(y)) {
            const size_t at = InScriptRange(v) ? ti + 1 : ti;
            Fail(at, OutOfRange(p.name, tokens[at].text), true);
            return 0;
          }
          arg.target.isPoint = true;
          arg.target.point = {float(v), float(y)};
          arg.text = t.text + " " + tokens[ti + 1].text;
          arg.present = true;
          return 2;
        }
        [[fallthrough]];
      }
      case QaParamKind::Object:
        if (p.kind == QaParamKind::Target && IsNumberWord(t, v) && !InScriptRange(v)) {
          Fail(ti, OutOfRange(p.name, t.text), true);
          return 0;
        }
        // Quoting makes a numeric name usable: "5" in quotes is an object name, a bare 5 is not.
        if (t.text.empty() || IsNumberWord(t, v)) {
          Fail(ti, "expected " +
                       std::string(p.kind == QaParamKind::Target ? "an object name or `x y`" : "an object name") +
                       " for " + p.name + ", got " + Quote(t.text));
          return 0;
        }
        arg.target.name = t.text;
        break;
      case QaParamKind::Word:
      case QaParamKind::Rest:
        break;
    }
    arg.present = true;
    return 1;
  }

  // Matches the parameters from pi on against the tokens from ti on. For [POINTER:int]
  // TARGET:target, the tokens 540 960 first read as POINTER 540, but 960 alone is no target, so
  // control returns here, skips POINTER and reads the point (540, 960). With 1 540 960 the first
  // try fits.
  bool Match(size_t pi, size_t ti, QaArgs& out) {
    if (pi == sig.params.size()) {
      if (ti == tokens.size()) return true;
      Fail(ti, "unexpected " + Quote(tokens[ti].text));
      return false;
    }
    const QaParam& p = sig.params[pi];
    QaArg arg;
    if (int used = Read(p, ti, arg); used > 0 || (used == 0 && arg.present)) {
      // Works on a copy, so a branch that fails later leaves no values behind in out.
      QaArgs attempt = out;
      attempt.values[p.name] = arg;
      if (Match(pi + 1, ti + size_t(used), attempt)) {
        out = std::move(attempt);
        return true;
      }
    }
    if (p.optional) {
      QaArgs attempt = out;
      attempt.values[p.name] = QaArg{};
      if (Match(pi + 1, ti, attempt)) {
        out = std::move(attempt);
        return true;
      }
    }
    return false;
  }
};

}  // namespace

bool MatchQaArgs(const QaSignature& sig, const std::vector<QaToken>& tokens, QaArgs& out, std::string& error) {
  Matcher m{sig, tokens};
  QaArgs result;
  if (m.Match(0, 0, result)) {
    out = std::move(result);
    return true;
  }
  error = m.failWhy;
  return false;
}

}  // namespace qx
