#include "engine/platform/web_input.h"

#include <emscripten.h>

#include <optional>

#include "engine/platform/app.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/web_sensors.h"
#include "engine/scene/engine.h"

namespace qx {
namespace {

// Filled by the page's listeners between frames (all on the main thread).
struct PageEvents {
  App* app = nullptr;
  std::optional<Vec3g> motion, tilt;
  std::optional<Vec3g> lastTilt;
  MotionSign sign;
  double lastMotion = -1e9;  // ms, page clock
  int backPresses = 0;
  bool hidden = false, held = false;
};
PageEvents& Events() {
  static PageEvents e;
  return e;
}

// A device that sends motion readings has them win; the tilt alone stands in on those that do not.
constexpr double kMotionFreshMs = 1000;

}  // namespace
}  // namespace qx

extern "C" {
EMSCRIPTEN_KEEPALIVE void qx_web_motion(double x, double y, double z) {
  if (auto g = qx::GravityFromMotion(x, y, z)) {
    qx::Events().motion = g;
    qx::Events().lastMotion = emscripten_get_now();
  }
}
EMSCRIPTEN_KEEPALIVE void qx_web_tilt(double beta, double gamma) {
  if (auto g = qx::GravityFromTilt(beta, gamma)) qx::Events().tilt = g;
}
EMSCRIPTEN_KEEPALIVE void qx_web_back() { ++qx::Events().backPresses; }
// Hidden pages get no frames, so the pause is raised at once.
EMSCRIPTEN_KEEPALIVE void qx_web_visibility(int hidden) {
  auto& e = qx::Events();
  e.hidden = hidden != 0;
  if (e.app) e.app->SetPaused(e.hidden || e.held);
}
// The page covers the game (the phone is sideways, another tab took the game over): it pauses,
// and no frame runs until the page lets it go.
EMSCRIPTEN_KEEPALIVE void qx_web_hold(int held) {
  auto& e = qx::Events();
  e.held = held != 0;
  if (e.app) e.app->SetPaused(e.hidden || e.held);
}
}

namespace qx {

WebInput::WebInput(App& app) {
  Events() = PageEvents{};
  Events().app = &app;
  EM_ASM(Module.qxListen());
}

WebInput::~WebInput() { Events().app = nullptr; }

void WebInput::BeforeUpdate() {
  auto& e = Events();
  App& app = *e.app;
  if (e.tilt) e.lastTilt = e.tilt;
  if (e.motion && e.lastTilt) e.sign.Compare(*e.motion, *e.lastTilt);
  if (e.motion) app.sdlInput().SensorReading(e.sign.Apply(*e.motion));
  if (e.tilt && emscripten_get_now() - e.lastMotion > kMotionFreshMs) app.sdlInput().SensorReading(*e.tilt);
  e.motion.reset();
  e.tilt.reset();
  if (e.backPresses > 0) {
    app.engine().input.backPressed = true;
    e.backPresses = 0;
  }
}

bool WebInput::Held() { return Events().held; }

void WebInput::AfterFrame() { EM_ASM(Module.qxArmBack()); }

void WebInput::LeavePage() { EM_ASM(Module.qxLeavePage()); }

}  // namespace qx
