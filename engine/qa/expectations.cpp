// Engine-level expectations: scene, preferences, what objects show, the log and opened URLs.
#include <climits>
#include <cmath>
#include <sstream>

#include "engine/core/services.h"
#include "engine/platform/prefs.h"
#include "engine/qa/commands.h"
#include "engine/qa/probes.h"
#include "engine/tween/animator.h"

namespace qx {
namespace {

// Default stream formatting keeps six significant digits and drops trailing zeros, so 3.0 prints
// as 3 and 1234.5678 as 1234.57. The messages are therefore rounded, while the comparisons use the
// full values.
std::string Num(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}

// A key holds one type; reading an int key with two different defaults tells the types apart.
bool IsIntKey(PrefStore& store, const std::string& key) {
  // Either read differing from its own default proves an int. Both reads are needed because an int
  // key may hold a default itself: a stored INT_MIN echoes the first default, but the second read
  // gives INT_MIN instead of INT_MAX. A string key echoes both defaults.
  return store.GetInt(key, INT_MIN) != INT_MIN || store.GetInt(key, INT_MAX) != INT_MAX;
}

// Gives the "got" half of a pref mismatch. Strings are quoted and ints are not, so the int 5 and
// the string "5" read differently in the message.
std::string PrefValue(PrefStore& store, const std::string& key) {
  if (!store.HasKey(key)) return "no key";
  return IsIntKey(store, key) ? std::to_string(store.GetInt(key)) : QaQuote(store.GetString(key));
}

// Null means the failure has already been reported, so a caller just returns false. A missing
// object and a hidden one give different messages.
Object* Shown(QaContext& ctx, const QaArgs& a) {
  Object* o = ctx.FindOrFail(a.Target("OBJECT"));
  if (o && !o->activeInHierarchy()) {
    ctx.Fail("target " + a.Target("OBJECT").Describe() + " is hidden");
    return nullptr;
  }
  return o;
}

// Serves both interactable and not-interactable. The probe has three results: yes, no, and no
// control at all. The last fails for either value of want, so not-interactable can't pass on an
// object that could never take a tap.
bool ExpectInteractable(QaContext& ctx, const QaArgs& a, bool want) {
  Object* o = ctx.FindOrFail(a.Target("OBJECT"));
  if (!o) return false;
  auto v = QaProbes::Interactable(*o);
  std::string what = a.Target("OBJECT").Describe();
  if (!v) return ctx.Fail(what + " has no control that takes taps");
  if (*v != want)
    return ctx.Mismatch(what + (want ? " interactable" : " not interactable"),
                        want ? "not interactable" : "interactable");
  return true;
}

// The lambda runs while static objects are initialised, which registers the expectations before
// main starts. The bool exists only to trigger that call.
const bool expectationsRegistered = [] {
  QaExpectations::Register("scene", "NAME", [](QaContext& ctx, const QaArgs& a) {
    const std::string& active = ctx.engine().ActiveSceneName();
    if (active == a.Text("NAME")) return true;
    std::string got = QaQuote(active);
    // The active scene stays the old one while a load is pending, so the message names the scene
    // on its way. That tells a check made too early from a wrong scene.
    if (ctx.engine().SceneLoadPending()) got += " (loading " + QaQuote(ctx.engine().PendingSceneName()) + ")";
    return ctx.Mismatch("scene " + QaQuote(a.Text("NAME")), got);
  });
  QaExpectations::Register("pref", "KEY VALUE", [](QaContext& ctx, const QaArgs& a) {
    PrefStore& store = PrefStore::In(ctx.context());
    std::string key = a.Text("KEY"), want = a.Text("VALUE");
    std::string expected = "pref " + key + " = " + want;
    // This must come before IsIntKey, which would take an absent key for a string key because both
    // reads return their defaults.
    if (!store.HasKey(key)) return ctx.Mismatch(expected, "no key");
    // The stored type picks the comparison, not the look of the script's text. A wanted 5 is
    // compared as a number with an int key and as text with a string key.
    if (IsIntKey(store, key)) {
      int n = 0;
      // Text that is no integer can't equal an int key, so this is a mismatch, and the message
      // adds the stored type.
      if (!ParseQaInt(want, n))
        return ctx.Mismatch("pref " + key + " = " + QaQuote(want), PrefValue(store, key) + " (an int)");
      if (store.GetInt(key) != n) return ctx.Mismatch(expected, PrefValue(store, key));
      return true;
    }
    if (store.GetString(key) != want) return ctx.Mismatch("pref " + key + " = " + QaQuote(want), PrefValue(store, key));
    return true;
  });
  QaExpectations::Register("no-pref", "KEY", [](QaContext& ctx, const QaArgs& a) {
    PrefStore& store = PrefStore::In(ctx.context());
    if (!store.HasKey(a.Text("KEY"))) return true;
    return ctx.Mismatch("no pref " + a.Text("KEY"), PrefValue(store, a.Text("KEY")));
  });
  QaExpectations::Register("shown", "OBJECT:object", [](QaContext& ctx, const QaArgs& a) {
    auto all = ctx.FindAll(a.Target("OBJECT").name);
    // FindOrFail is called for the failure it reports about the missing name.
    if (all.empty()) return ctx.FindOrFail(a.Target("OBJECT")) != nullptr;
    // Several objects may share the name, and one active in the hierarchy is enough. The hidden
    // expectation is stricter: a single shown namesake fails it.
    for (Object* o : all)
      if (o->activeInHierarchy()) return true;
    // Only the first match decides the wording. If its own flag is on yet it isn't active in the
    // hierarchy, some ancestor is switched off.
    return ctx.Mismatch(a.Target("OBJECT").Describe() + " shown",
                        all[0]->activeSelf() ? "hidden by a parent" : "hidden");
  });
  // Hidden means there but not shown: a misspelt name must not pass. `gone` is for objects that
  // must not exist at all.
  QaExpectations::Register("hidden", "OBJECT:object", [](QaContext& ctx, const QaArgs& a) {
    auto all = ctx.FindAll(a.Target("OBJECT").name);
    if (all.empty()) return ctx.FindOrFail(a.Target("OBJECT")) != nullptr;
    for (Object* o : all)
      if (o->activeInHierarchy())
        return ctx.Mismatch(a.Target("OBJECT").Describe() + " hidden", "shown as " + QaQuote(o->Path()));
    return true;
  });
  QaExpectations::Register("gone", "OBJECT:object", [](QaContext& ctx, const QaArgs& a) {
    auto all = ctx.FindAll(a.Target("OBJECT").name);
    // An object that exists but is hidden still fails here, and the message says which of the two
    // was found.
    if (all.empty()) return true;
    return ctx.Mismatch(a.Target("OBJECT").Describe() + " gone",
                        (all[0]->activeInHierarchy() ? "shown as " : "hidden as ") + QaQuote(all[0]->Path()));
  });
  QaExpectations::Register("text", "OBJECT:object TEXT", [](QaContext& ctx, const QaArgs& a) {
    // Text is read only from an object that is active in the hierarchy, unlike sprite, position,
    // scale and animation, which also accept a hidden one.
    Object* o = Shown(ctx, a);
    if (!o) return false;
    auto text = QaProbes::Text(*o);
    if (!text) return ctx.Fail(a.Target("OBJECT").Describe() + " shows no text");
    if (*text != a.Text("TEXT")) return ctx.Mismatch("text " + QaQuote(a.Text("TEXT")), QaQuote(*text));
    return true;
  });
  QaExpectations::Register("sprite", "OBJECT:object NAME", [](QaContext& ctx, const QaArgs& a) {
    Object* o = ctx.FindOrFail(a.Target("OBJECT"));
    if (!o) return false;
    auto sprite = QaProbes::Sprite(*o);
    // An object without an image is a failure of its own, kept apart from an image that has the
    // wrong sprite.
    if (!sprite) return ctx.Fail(a.Target("OBJECT").Describe() + " has no image");
    if (*sprite != a.Text("NAME")) return ctx.Mismatch("sprite " + QaQuote(a.Text("NAME")), QaQuote(*sprite));
    return true;
  });
  QaExpectations::Register("interactable", "OBJECT:object",
                           [](QaContext& ctx, const QaArgs& a) { return ExpectInteractable(ctx, a, true); });
  QaExpectations::Register("not-interactable", "OBJECT:object",
                           [](QaContext& ctx, const QaArgs& a) { return ExpectInteractable(ctx, a, false); });
  QaExpectations::Register("position", "OBJECT:object X:num Y:num [TOL:num]", [](QaContext& ctx, const QaArgs& a) {
    Object* o = ctx.FindOrFail(a.Target("OBJECT"));
    if (!o) return false;
    Vec2 p = o->Position();
    double x = a.Number("X"), y = a.Number("Y"), tol = a.Number("TOL", 1);
    // Each axis is tested by itself and the limit is included, so the tolerance is a box, not a
    // circle. With the default of 1, a wanted (100, 50) accepts (101, 49) but not (101.5, 50).
    if (std::abs(p.x - x) <= tol && std::abs(p.y - y) <= tol) return true;
    return ctx.Mismatch(a.Target("OBJECT").Describe() + " at (" + Num(x) + ", " + Num(y) + ") ± " + Num(tol),
                        "(" + Num(p.x) + ", " + Num(p.y) + ")");
  });
  QaExpectations::Register("scale", "OBJECT:object X:num Y:num [TOL:num]", [](QaContext& ctx, const QaArgs& a) {
    Object* o = ctx.FindOrFail(a.Target("OBJECT"));
    if (!o) return false;
    // This is the object's own scale, without that of its parents. The default tolerance is 0.01
    // because a scale is a factor: 1.005 passes for 1, 1.02 does not, and a tolerance of 1 would
    // accept 0.
    Vec2 s = o->localScale;
    double x = a.Number("X"), y = a.Number("Y"), tol = a.Number("TOL", 0.01);
    if (std::abs(s.x - x) <= tol && std::abs(s.y - y) <= tol) return true;
    return ctx.Mismatch(a.Target("OBJECT").Describe() + " scaled (" + Num(x) + ", " + Num(y) + ") ± " + Num(tol),
                        "(" + Num(s.x) + ", " + Num(s.y) + ")");
  });
  QaExpectations::Register("animation", "OBJECT:object STATE", [](QaContext& ctx, const QaArgs& a) {
    Object* o = ctx.FindOrFail(a.Target("OBJECT"));
    if (!o) return false;
    auto* anim = o->GetComponent<Animator>();
    if (!anim) return ctx.Fail(a.Target("OBJECT").Describe() + " has no animator");
    if (anim->CurrentState() == a.Text("STATE")) return true;
    // An empty state name gets its own wording, so the message doesn't show a bare pair of quotes.
    std::string got = anim->CurrentState().empty() ? "no state played" : QaQuote(anim->CurrentState());
    return ctx.Mismatch("animation " + QaQuote(a.Text("STATE")), got);
  });
  QaExpectations::Register("log", "TEXT...", [](QaContext& ctx, const QaArgs& a) {
    std::string want = a.Text("TEXT");
    // An empty text is found in every string, so without this check any log line would satisfy the
    // expectation.
    if (want.empty()) return ctx.Fail("expect log needs the text to look for");
    // The lines are kept in a variable because a failure also reports how many there were and
    // quotes the last.
    auto lines = ctx.TakeLog("expect log");
    for (auto& l : lines)
      if (l.text.find(want) != std::string::npos) return true;
    std::string got =
        lines.empty() ? "no log lines" : std::to_string(lines.size()) + " lines, last " + QaQuote(lines.back().text);
    return ctx.Mismatch("a log line containing " + QaQuote(want), got);
  });
  QaExpectations::Register("no-log-errors", "", [](QaContext& ctx, const QaArgs&) {
    for (auto& l : ctx.TakeLog("expect no-log-errors"))
      if (l.level == LogLevel::Error) return ctx.Mismatch("no logged errors", QaQuote(l.text));
    return true;
  });
  QaExpectations::Register("url", "PREFIX", [](QaContext& ctx, const QaArgs& a) {
    const auto& urls = ctx.context().services().openedUrls;
    // A reference, so the assignment below moves the stored cursor: the number of opened URLs that
    // earlier checks have already looked at.
    size_t& at = ctx.Cursor("urls");
    // If the list is now shorter than the cursor, the iterator range below would start past its
    // end.
    if (at > urls.size()) at = urls.size();
    std::vector<std::string> since(urls.begin() + long(at), urls.end());
    // The check uses up all the URLs it saw, whether or not one matches. With three URLs and a
    // cursor of 1, it looks at the last two and leaves 3, so the next check sees only URLs opened
    // later.
    at = urls.size();
    for (auto& u : since)
      if (u.starts_with(a.Text("PREFIX"))) return true;
    return ctx.Mismatch("a URL starting with " + QaQuote(a.Text("PREFIX")),
                        since.empty() ? "none opened" : QaQuote(since.back()));
  });
  return true;
}();

}  // namespace
}  // namespace qx
