// App state commands: background and foreground, the clock, stored preferences, screenshots.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/platform/prefs.h"
#include "engine/qa/commands.h"
#include "engine/qa/iso_time.h"

namespace qx {
namespace {

// Runs during static initialization; the bool exists only to trigger the registrations.
const bool stateCommandsRegistered = [] {
  QaCommands::Register("pause", "", [](QaContext& ctx, const QaArgs&) {
    ctx.host.SetPaused(true);
    return true;
  });
  QaCommands::Register("resume", "", [](QaContext& ctx, const QaArgs&) {
    ctx.host.SetPaused(false);
    return true;
  });
  // What a scene shows for a device is decided as it loads: say it before opening one.
  QaCommands::Register("device", "KIND", [](QaContext& ctx, const QaArgs& a) {
    const std::string kind = a.Text("KIND");
    // The match is exact, so "Phone" is refused.
    if (kind != "desktop" && kind != "phone")
      return ctx.Fail("expected device desktop or device phone, got \"" + kind + "\"");
    std::string error;
    // Fail is evaluated only when the host returns false, and passes on the reason the host left
    // in error. Other commands here use the same pattern.
    return ctx.host.SetDesktop(kind == "desktop", error) || ctx.Fail(error);
  });
  QaCommands::Register("clock set", "TIME", [](QaContext& ctx, const QaArgs& a) {
    Clock::time_point t;
    std::string error;
    std::string why;
    if (!ParseIsoTime(a.Text("TIME"), t, &why)) {
      // A filled why means the time was readable but outside the clock's range; an empty one means
      // the text was not a time at all.
      if (!why.empty()) return ctx.Fail("clock set " + a.Text("TIME") + ": out of range; " + why);
      return ctx.Fail("expected an ISO-8601 time such as 2024-03-01T09:30:00 (local) or 2024-03-01T09:30:00Z, got \"" +
                      a.Text("TIME") + "\"");
    }
    return ctx.host.SetClock(t, error) || ctx.Fail(error);
  });
  QaCommands::Register("clock add", "SECONDS:num", [](QaContext& ctx, const QaArgs& a) {
    std::string error;
    using Secs = std::chrono::duration<double>;
    // The sum is taken in double seconds, so the target can be tested against the clock's range
    // before the clock is touched. At 1000 s, adding 90 tests 1090.
    double to = Secs(ctx.context().services().Now().time_since_epoch()).count() + a.Number("SECONDS");
    if (!ClockHolds(to)) return ctx.Fail("clock add " + a.Text("SECONDS") + ": out of range; " + ClockRangeText());
    return ctx.host.AddClock(a.Number("SECONDS"), error) || ctx.Fail(error);
  });
  QaCommands::Register("pref set", "KEY VALUE:int", [](QaContext& ctx, const QaArgs& a) {
    // The store is looked up at each call, not kept, because "prefs journal" can replace it in
    // mid-script.
    PrefStore::In(ctx.context()).SetInt(a.Text("KEY"), a.Int("VALUE"));
    return true;
  });
  QaCommands::Register("pref set-string", "KEY TEXT", [](QaContext& ctx, const QaArgs& a) {
    PrefStore::In(ctx.context()).SetString(a.Text("KEY"), a.Text("TEXT"));
    return true;
  });
  // Real time, not game time: the store's background writer saves what waited for a lock.
  QaCommands::Register("prefs wait-saved", "SECONDS:num", [](QaContext& ctx, const QaArgs& a) {
    // Fractions of a millisecond are cut off: 1.5 waits up to 1500 ms, 0.0005 becomes 0.
    auto timeout = std::chrono::milliseconds(long(a.Number("SECONDS") * 1000));
    auto& store = PrefStore::In(ctx.context());
    return store.WaitForWrites(timeout) || ctx.Fail("prefs wait-saved: changes are still not saved after " +
                                                    std::to_string(timeout.count()) + " ms: " + store.LastError());
  });
  // Real time: a harness outside the game says it is ready (it has locked the store, say).
  QaCommands::Register("wait-file", "PATH SECONDS:num", [](QaContext& ctx, const QaArgs& a) {
    // The steady clock keeps the deadline unaffected by changes to the system time.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(long(a.Number("SECONDS") * 1000));
    std::error_code ec;
    // The file is looked for before the deadline is, so one that already exists passes even with 0
    // seconds. With ec given, a failed lookup does not throw; it counts as absent and is tried
    // again.
    while (!std::filesystem::exists(a.Text("PATH"), ec)) {
      if (std::chrono::steady_clock::now() > until)
        return ctx.Fail("wait-file: \"" + a.Text("PATH") + "\" did not appear in time");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  });
  QaCommands::Register("screenshot", "FILE", [](QaContext& ctx, const QaArgs& a) {
    std::string path = a.Text("FILE"), error;
    // The length test comes first because substr would throw on a path shorter than 4 characters;
    // it also refuses a bare ".png".
    if (path.size() < 5 || (path.substr(path.size() - 4) != ".png" && path.substr(path.size() - 4) != ".PNG"))
      return ctx.Fail("a screenshot file must end in .png, got \"" + path + "\"");
    // Scripts name a file under a folder of shots; the folder is made on first use.
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    // create_directories returns false when the folder already exists, so success is judged by ec
    // alone. A plain file name has no parent and skips this.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return ctx.Fail("screenshot \"" + path + "\": cannot make the folder: " + ec.message());
    return ctx.host.SaveScreenshot(path, error) || ctx.Fail("screenshot \"" + path + "\": " + error);
  });
  QaCommands::Register("echo", "TEXT...", [](QaContext& ctx, const QaArgs& a) {
    std::printf("%s:%d: %s\n", ctx.file().c_str(), ctx.line(), a.Text("TEXT").c_str());
    // Flushed at once, so the line is not left in the buffer if the process is killed later.
    std::fflush(stdout);
    return true;
  });
  return true;
}();

}  // namespace
}  // namespace qx
