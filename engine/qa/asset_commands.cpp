// Files on their way, for scripts: what a browser's background fetch looks like to the game, so a
// scene's wait for its files can be played and looked at headless.
//   assets coming PATH BYTES     the file is still coming
//   assets need SCENE PATH...    what the scene waits for besides its own file
//   assets arrive PATH...|all    the files are in the asset folder now
#include "engine/core/assets.h"
#include "engine/qa/commands.h"
#include "engine/scene/engine.h"

namespace qx {
namespace {

AssetArrivals& ArrivalsOf(QaContext& ctx) { return ctx.engine().context().assets().arrivals(); }

const bool assetCommandsRegistered = [] {
  QaCommands::Register("assets coming", "PATH BYTES:int", [](QaContext& ctx, const QaArgs& a) {
    if (a.Int("BYTES") <= 0) return ctx.Fail("assets coming: BYTES must be above 0, got " + a.Text("BYTES"));
    ArrivalsOf(ctx).Expect(a.Text("PATH"), uint64_t(a.Int("BYTES")));
    return true;
  });
  QaCommands::Register("assets need", "SCENE PATHS...", [](QaContext& ctx, const QaArgs& a) {
    ArrivalsOf(ctx).SetNeeds(a.Text("SCENE"), a.Rest("PATHS"));
    return true;
  });
  QaCommands::Register("assets arrive", "PATHS...", [](QaContext& ctx, const QaArgs& a) {
    auto& arrivals = ArrivalsOf(ctx);
    for (const std::string& path : a.Rest("PATHS")) {
      if (path == "all") {
        arrivals.ArriveAll();
        continue;
      }
      if (!arrivals.Coming(path)) return ctx.Fail("assets arrive: \"" + path + "\" is not coming");
      arrivals.Arrived(path);
    }
    return true;
  });
  return true;
}();

}  // namespace
}  // namespace qx
