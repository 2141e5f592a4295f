// "frames reset" and "frames report": the wall-clock cost of the frames run in between, printed
// as "FILE:LINE: frames N, longest X ms, mean Y ms" for harnesses and benchmarks to read.
#include <cstdio>

#include "engine/platform/app.h"
#include "engine/qa/commands.h"

namespace qx {
namespace {

const bool frameCommandsRegistered = [] {
  QaCommands::Register("frames reset", "", [](QaContext& ctx, const QaArgs&) {
    App* app = ctx.host.app();
    if (!app) return ctx.Fail("frames: frame times need the app");
    app->ResetFrameStats();
    return true;
  });
  QaCommands::Register("frames report", "", [](QaContext& ctx, const QaArgs&) {
    App* app = ctx.host.app();
    if (!app) return ctx.Fail("frames: frame times need the app");
    const auto& s = app->frameStats();
    std::printf("%s:%d: frames %d, longest %.2f ms, mean %.3f ms\n", ctx.file().c_str(), ctx.line(), s.frames,
                s.longestMs, s.frames ? s.totalMs / s.frames : 0.0);
    std::fflush(stdout);
    return true;
  });
  return true;
}();

}  // namespace
}  // namespace qx
