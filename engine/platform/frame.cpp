#include "engine/platform/frame.h"

#include "engine/platform/app.h"
#include "engine/platform/host.h"

namespace qx {

FrameEnd Frame(App& app, Host& host, float dt) {
  host.PumpInput(app);
  if (host.QuitRequested()) return FrameEnd::Quit;
  if (!host.Awake()) return FrameEnd::Asleep;
  app.Step(dt);
  // A still screen records the same picture as the one shown: nothing is drawn or presented.
  if (!host.Draws() || !app.RenderIfChanged()) return FrameEnd::Still;
  host.Present(app);
  return FrameEnd::Drawn;
}

}  // namespace qx
