// The browser tests look into the running page the way QA scripts look into the headless game:
// checks and state lines run against the live app between two frames, and a target's centre is
// given in the canvas's page pixels so the test can touch it like a player.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/platform/app.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/web_host.h"
#include "engine/qa/runner.h"

namespace qx {
namespace {

class WebQaHost : public QaHost {
 public:
  Engine& engine() override { return WebApp()->engine(); }
  void Step() override { WebApp()->Step(1.0f / 60.0f); }
  void SetPaused(bool paused) override { WebApp()->SetPaused(paused); }
  App* app() override { return WebApp(); }
};

QaRunner& Runner() {
  static WebQaHost host;
  static QaRunner runner(host);
  return runner;
}

std::string& Reply() {
  static std::string reply;
  return reply;
}

}  // namespace
}  // namespace qx

extern "C" {
/// Runs QA lines; "" when they all passed, else the failure.
EMSCRIPTEN_KEEPALIVE const char* qx_web_qa(const char* text) {
  if (!qx::WebApp()) return "the game is not running yet";
  auto& runner = qx::Runner();
  qx::Reply() = runner.RunText(text, "page") ? "" : runner.error();
  return qx::Reply().c_str();
}

/// "X Y": the target's centre in CSS pixels from the canvas's top-left; "error: ..." otherwise.
EMSCRIPTEN_KEEPALIVE const char* qx_web_point(const char* target) {
  if (!qx::WebApp()) return "error: the game is not running yet";
  auto& ctx = qx::Runner().context();
  ctx.SetLine(0);
  qx::QaTarget t;
  t.name = target;
  qx::Vec2 p;
  if (!ctx.PointOf(t, p)) return (qx::Reply() = "error: " + ctx.error()).c_str();
  qx::Vec2 w = qx::WebApp()->sdlInput().letterbox().CanvasToWindow(p);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f %.2f", double(w.x), double(w.y));
  return (qx::Reply() = buf).c_str();
}
}
