/*
 * Resolves the object names and paths in script lines, steps frames while watching for forbidden
 * texts, and records failures. A name goes through FindAll, which lists the live matches, then
 * Find, which picks one, then FindOrFail, which turns a missing pick into a message; PointOf
 * builds on that to get a canvas point. Failures store their message in error_, where it stays
 * until the next failure or SetLine.
 */
#include "engine/qa/context.h"

namespace qx {

std::string QaQuote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out + "\"";
}

bool QaContext::Fail(const std::string& message) {
  error_ = message;
  return false;
}

bool QaContext::Mismatch(const std::string& expected, const std::string& got) {
  return Fail("expected " + expected + ", got " + got);
}

void QaContext::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    host.Step();
    // After the first hit the search is skipped, so the earliest one is kept. A hit neither stops
    // the stepping nor fails the line here.
    if (forbiddenSeen_.empty())
      if (auto hit = forbiddenTexts.FirstShown(engine())) forbiddenSeen_ = *hit;
  }
}

namespace {

// Keeps empty parts: "a//b" gives a, an empty part and b, and an empty path gives one empty part.
// FindAll relies on this to refuse such paths.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

// Whether the object's own name and its ancestors' names end with `parts`; `anchored` asks for
// the whole path from the scene root.
bool PathEndsWith(const Object& o, const std::vector<std::string>& parts, bool anchored) {
  const Object* cur = &o;
  // Compares from the last part upward: for HintPanel/bg the object itself must be bg and its
  // parent HintPanel.
  for (size_t i = parts.size(); i-- > 0;) {
    if (!cur || !cur->Parent() || cur->name != parts[i]) return false;  // a root is not part of a path
    cur = cur->Parent();
  }
  // cur now stands just above the first part, and an anchored path needs that to be the root.
  return !anchored || !cur->Parent();
}

void Collect(Object& o, const std::vector<std::string>& parts, bool anchored, std::vector<Object*>& out) {
  for (auto& ch : o.Children()) {
    // An object about to be destroyed is skipped together with its whole subtree.
    if (ch->destroyRequested()) continue;
    if (PathEndsWith(*ch, parts, anchored)) out.push_back(ch.get());
    Collect(*ch, parts, anchored, out);
  }
}

}  // namespace

std::vector<Object*> QaContext::FindAll(const std::string& nameOrPath) {
  std::vector<Object*> out;
  // A leading "/" anchors the path at the scene root.
  bool anchored = !nameOrPath.empty() && nameOrPath[0] == '/';
  auto parts = Split(anchored ? nameOrPath.substr(1) : nameOrPath);
  for (auto& p : parts)
    if (p.empty()) return out;
  Collect(engine().SceneRoot(), parts, anchored, out);
  Collect(engine().PersistentRoot(), parts, anchored, out);
  return out;
}

Object* QaContext::Find(const std::string& nameOrPath, bool* ambiguous) {
  if (ambiguous) *ambiguous = false;
  auto all = FindAll(nameOrPath);
  Object* shown = nullptr;
  for (Object* o : all) {
    if (!o->activeInHierarchy()) continue;
    if (shown) {
      if (ambiguous) *ambiguous = true;
      return nullptr;
    }
    shown = o;
  }
  if (shown) return shown;
  // Several hidden matches are not ambiguous: the first in tree order is returned, so callers that
  // need a visible object must check, as PointOf does.
  return all.empty() ? nullptr : all.front();
}

Object* QaContext::FindOrFail(const QaTarget& target) {
  if (target.isPoint) {
    Fail("expected an object, got the point " + target.Describe());
    return nullptr;
  }
  bool ambiguous = false;
  Object* o = Find(target.name, &ambiguous);
  if (ambiguous) {
    std::string paths;
    int shown = 0;
    for (Object* m : FindAll(target.name))
      if (m->activeInHierarchy()) paths += std::string(shown++ ? ", " : "") + m->Path();
    Fail("target " + target.Describe() + " is ambiguous: " + std::to_string(shown) + " shown objects match (" + paths +
         "); use a longer path");
  } else if (!o) {
    Fail("unknown target " + target.Describe() + " in scene \"" + engine().ActiveSceneName() + "\"");
  }
  return o;
}

bool QaContext::PointOf(const QaTarget& target, Vec2& out) {
  if (target.isPoint) {
    out = target.point;
    return true;
  }
  Object* o = FindOrFail(target);
  if (!o) return false;
  if (!o->activeInHierarchy()) return Fail("target " + target.Describe() + " is hidden");
  out = o->WorldRect().Center();
  return true;
}

std::vector<QaLogLine> QaContext::TakeLog(const std::string& cursor) {
  // The prefix keeps log cursors apart from those Cursor() hands out from the same map; a new one
  // starts at 0.
  size_t& at = cursors_["log:" + cursor];
  return QaLogRecord::Since(at, at);
}

}  // namespace qx
