// quandrix [--headless] [--script FILE] [--prefs PATH] [--data DIR] [--seed N] [--scene NAME] [--frames N]
//          [--screenshot FILE]
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/run_records.h"
#include "engine/platform/app.h"
#include "engine/platform/locales.h"
#include "engine/platform/startup_stamp.h"
#include "game/core/strings.h"

#if __has_include("engine/qa/runner.h")
#include "engine/qa/runner.h"
// Decided at compile time by whether the header can be found. With 0, RunScript cannot interpret a
// script and returns 3 instead.
#define QX_QA_RUNNER 1
#else
#define QX_QA_RUNNER 0
#endif

namespace {

constexpr const char* kUsage =
    "usage: quandrix [--headless] [--script FILE] [--prefs PATH] [--data DIR] [--seed N] [--scene NAME] "
    "[--frames N] [--screenshot FILE]\n";

// Exit status of a start refused because another running game holds the saved game.
constexpr int kExitAlreadyRunning = 4;

struct Args {
  qx::AppOptions app;
  int frames = -1;  // -1: not given
};

// Succeeds only when the whole text is one number in T's range: "12x" parses as 12 but stops
// before the end, so it is refused. from_chars also refuses leading spaces and a plus sign, and a
// minus sign when T is unsigned.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// False with a message on bad arguments.
bool ParseArgs(int argc, char** argv, Args& args, std::string& error) {
  // Starts past the program name. When a flag is repeated, its last value stays.
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    if (flag == "--headless") {
      args.app.headless = true;
      continue;
    }
    // A new flag with a value needs an entry here and a branch below: the last branch takes
    // whatever no other matched and parses it as --frames.
    if (flag != "--script" && flag != "--prefs" && flag != "--data" && flag != "--seed" && flag != "--scene" &&
        flag != "--frames" && flag != "--screenshot") {
      error = "unknown argument \"" + std::string(flag) + "\"";
      return false;
    }
    if (i + 1 >= argc) {
      error = std::string(flag) + " needs a value";
      return false;
    }
    // The next argument is taken as it stands, even if it looks like a flag: "--script --headless"
    // sets the path to "--headless".
    std::string value = argv[++i];
    if (value.empty()) {
      error = std::string(flag) + " needs a value";
      return false;
    }
    if (flag == "--script") {
      args.app.scriptPath = value;
    } else if (flag == "--prefs") {
      args.app.prefsPath = value;
    } else if (flag == "--data") {
      args.app.dataFolder = value;
    } else if (flag == "--screenshot") {
      args.app.screenshotPath = value;
    } else if (flag == "--scene") {
      args.app.startScene = value;
    } else if (flag == "--seed") {
      if (!ParseNumber(value, args.app.seed)) {
        error = "--seed: \"" + value + "\" is not a whole number from 0 to 18446744073709551615";
        return false;
      }
    } else if (!ParseNumber(value, args.frames) || args.frames < 0) {
      error = "--frames: \"" + value + "\" is not a whole number of frames (0 or more)";
      return false;
    }
  }
  // Checked after the loop, so the order of the flags does not matter. A frame count of -1 (not
  // given) or 0 fails here too.
  if (!args.app.screenshotPath.empty() && (args.app.headless || args.frames <= 0)) {
    error = "--screenshot saves the window's last frame: it needs a window and --frames N";
    return false;
  }
  if (!args.app.scriptPath.empty() && !args.app.headless) {
    error = "--script runs only with --headless";
    return false;
  }
  return true;
}

int RunScript(qx::App& app, const std::string& path) {
#if QX_QA_RUNNER
  auto result = qx::RunQaScript(app, path);
  if constexpr (std::is_same_v<decltype(result), bool>)
    return result ? 0 : 1;
  else
    return int(result);
#else
  app.Run();
  std::fprintf(stderr, "quandrix: this build has no QA interpreter: ran %d frames, did not run %s\n",
               app.options().frames, path.c_str());
  return 3;
#endif
}

// A player who opened the game twice sees why the second one closes, in their own language.
void ShowAlreadyRunning(qx::App& app) {
  qx::Strings& strings = qx::Strings::In(app.context());
  strings.StartLanguage(qx::SdlPreferredLocales());
  std::string text = strings.Get("already_running").value_or("Quandrix is already running.");
  std::string title = strings.Get("game_title").value_or("Quandrix");
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0)
    qx::Log::Warn(std::string("cannot show a message box: ") + SDL_GetError());
}

}  // namespace

int main(int argc, char** argv) {
  qx::StartupStamp("main");
  Args args;
  std::string error;
  if (!ParseArgs(argc, argv, args, error)) {
    std::fprintf(stderr, "quandrix: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  // A headless run without a script is a smoke run of 600 frames unless told.
  if (args.app.headless)
    args.app.frames = args.frames < 0 ? 600 : args.frames;
  else if (args.frames > 0)
    args.app.frames = args.frames;
  // Only a QA script reads back the sounds and events of the run.
  qx::SetKeepRunRecords(!args.app.scriptPath.empty());
#ifdef __EMSCRIPTEN__
  // The page's frame loop runs after main has unwound (its locals destroyed): the app lives on.
  qx::App& app = *new qx::App(args.app);
#else
  qx::App app(args.app);
#endif
  if (!app.Init(error)) {
    std::fprintf(stderr, "quandrix: cannot start: %s\n", error.c_str());
    if (!app.alreadyRunning()) return 1;
    if (!args.app.headless) ShowAlreadyRunning(app);
    return kExitAlreadyRunning;
  }
  if (!app.Start()) {
    std::fprintf(stderr, "quandrix: cannot load the start scene \"%s\"\n", args.app.startScene.c_str());
    return 1;
  }
  if (!args.app.scriptPath.empty()) return RunScript(app, args.app.scriptPath);
  return app.Run();
}
