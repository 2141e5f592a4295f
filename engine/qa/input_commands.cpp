// Time and input commands. Event-like commands (tap, press, move, release, drag, shake, key back)
// run the frames the game needs to see them; state setters (accel, orient) run none.
#include <algorithm>
#include <cmath>

#include "engine/qa/commands.h"

namespace qx {
namespace {

constexpr int kFramesPerSecond = 60;

// Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1, and 0.005 s gives 0. The
// one-day limit keeps the count at 5,184,000 or less, well inside an int.
bool FramesOf(QaContext& ctx, double seconds, int& frames) {
  if (seconds < 0) return ctx.Fail("time must not be negative, got " + std::to_string(seconds));
  if (seconds > 24 * 3600) return ctx.Fail("time is longer than a day: " + std::to_string(seconds));
  frames = int(std::lround(seconds * kFramesPerSecond));
  return true;
}

bool PointerId(QaContext& ctx, const QaArgs& a, int& id) {
  id = a.Int("POINTER", 0);
  if (id < 0) return ctx.Fail("pointer must be 0 or more, got " + std::to_string(id));
  return true;
}

// Frames for a move of this length: smooth enough for drag thresholds, short for small moves.
int MoveFrames(Vec2 from, Vec2 to) {
  float d = Vec2::Distance(from, to);
  // One frame per 40 units, held between 2 and 20. A distance of 100 gives 3 frames, 10 gives 2,
  // and 2000 gives 20 with longer steps.
  return std::clamp(int(std::ceil(d / 40.0f)), 2, 20);
}

void MoveOver(QaContext& ctx, int id, Vec2 from, Vec2 to, int frames) {
  // Counting from 1 makes the first frame already move and the last land exactly on the target.
  // With 0 frames nothing would move at all.
  for (int i = 1; i <= frames; ++i) {
    Vec2 p = Vec2::Lerp(from, to, float(i) / float(frames));
    ctx.engine().input.PointerMove(id, p);
    // Recorded at each step, so a later move starts from where the pointer really is.
    ctx.pointers[id] = p;
    ctx.Step();
  }
}

// Presses and runs one frame, so the game sees the press before any move or release. Both checks
// come before the input is touched, so a failure leaves nothing held.
bool Down(QaContext& ctx, int id, const QaTarget& target) {
  if (ctx.pointers.count(id)) return ctx.Fail("pointer " + std::to_string(id) + " is already down");
  Vec2 p;
  if (!ctx.PointOf(target, p)) return false;
  ctx.engine().input.PointerDown(id, p);
  ctx.pointers[id] = p;
  ctx.Step();
  return true;
}

// The counterpart of Down: it forgets the pointer, which frees its id for another press, and runs
// the frame in which the game sees the release.
bool Up(QaContext& ctx, int id) {
  if (!ctx.pointers.count(id)) return ctx.Fail("pointer " + std::to_string(id) + " is not down");
  ctx.engine().input.PointerUp(id);
  ctx.pointers.erase(id);
  ctx.Step();
  return true;
}

const bool inputCommandsRegistered = [] {
  QaCommands::Register("wait", "SECONDS:num", [](QaContext& ctx, const QaArgs& a) {
    int frames = 0;
    if (!FramesOf(ctx, a.Number("SECONDS"), frames)) return false;
    ctx.Step(frames);
    return true;
  });
  QaCommands::Register("frames", "N:int", [](QaContext& ctx, const QaArgs& a) {
    if (a.Int("N") < 0) return ctx.Fail("frames must not be negative");
    ctx.Step(a.Int("N"));
    return true;
  });
  // Takes two frames, one for the press and one for the release. If Down fails, Up is skipped, so
  // a pointer 0 held by an earlier press stays down.
  QaCommands::Register("tap", "TARGET:target",
                       [](QaContext& ctx, const QaArgs& a) { return Down(ctx, 0, a.Target("TARGET")) && Up(ctx, 0); });
  QaCommands::Register("press", "[POINTER:int] TARGET:target", [](QaContext& ctx, const QaArgs& a) {
    int id = 0;
    return PointerId(ctx, a, id) && Down(ctx, id, a.Target("TARGET"));
  });
  QaCommands::Register("move", "[POINTER:int] TARGET:target", [](QaContext& ctx, const QaArgs& a) {
    int id = 0;
    if (!PointerId(ctx, a, id)) return false;
    auto held = ctx.pointers.find(id);
    if (held == ctx.pointers.end()) return ctx.Fail("pointer " + std::to_string(id) + " is not down (press it first)");
    Vec2 to;
    if (!ctx.PointOf(a.Target("TARGET"), to)) return false;
    Vec2 from = held->second;
    MoveOver(ctx, id, from, to, MoveFrames(from, to));
    return true;
  });
  QaCommands::Register("release", "[POINTER:int]", [](QaContext& ctx, const QaArgs& a) {
    int id = 0;
    return PointerId(ctx, a, id) && Up(ctx, id);
  });
  QaCommands::Register("drag", "FROM:target TO:target [SECONDS:num]", [](QaContext& ctx, const QaArgs& a) {
    Vec2 from, to;
    // Both ends are resolved before the press, so a bad TO can't leave the pointer down halfway
    // through a drag.
    if (!ctx.PointOf(a.Target("FROM"), from) || !ctx.PointOf(a.Target("TO"), to)) return false;
    int frames = MoveFrames(from, to);
    if (a.Has("SECONDS")) {
      if (!FramesOf(ctx, a.Number("SECONDS"), frames)) return false;
      // A time that rounds to 0 frames would skip the movement and release at the start point.
      frames = std::max(frames, 1);
    }
    if (!Down(ctx, 0, a.Target("FROM"))) return false;
    MoveOver(ctx, 0, from, to, frames);
    return Up(ctx, 0);
  });
  QaCommands::Register("shake", "[G:num]", [](QaContext& ctx, const QaArgs& a) {
    double g = a.Number("G", 4);
    if (g <= 0) return ctx.Fail("shake needs a positive strength in g");
    Input& in = ctx.engine().input;
    // The saved values are put back after two frames, so a shake doesn't wipe out what accel set.
    // The third frame lets the game see the force end.
    Vec2 saved = in.acceleration;
    float savedZ = in.accelerationZ;
    in.acceleration = {float(g), 0};
    in.accelerationZ = 0;
    ctx.Step(2);
    in.acceleration = saved;
    in.accelerationZ = savedZ;
    ctx.Step();
    return true;
  });
  QaCommands::Register("accel", "X:num Y:num Z:num", [](QaContext& ctx, const QaArgs& a) {
    Input& in = ctx.engine().input;
    in.acceleration = {float(a.Number("X")), float(a.Number("Y"))};
    in.accelerationZ = float(a.Number("Z"));
    return true;
  });
  QaCommands::Register("orient", "CODE:int", [](QaContext& ctx, const QaArgs& a) {
    int code = a.Int("CODE");
    // The range is checked first because the cast below would accept any number.
    if (code < 0 || code > 6)
      return ctx.Fail(
          "orientation must be 0..6 (1 portrait, 2 upside down, 3 landscape left, 4 landscape right, "
          "5 face up, 6 face down), got " +
          std::to_string(code));
    ctx.engine().input.orientation = DeviceOrientation(code);
    return true;
  });
  // "type 40 enter": each character as its key going down, one frame each; "enter" is the Enter key.
  QaCommands::Register("type", "KEYS...", [](QaContext& ctx, const QaArgs& a) {
    // Spaces between words send nothing: "40 enter" becomes 4, 0 and Enter, over three frames.
    for (const std::string& word : a.Rest("KEYS")) {
      std::vector<int> codes;
      if (word == "enter")
        codes.push_back('\r');
      else
        for (unsigned char c : word) codes.push_back(c);
      for (int code : codes) {
        ctx.engine().input.keysDown.push_back(code);
        ctx.Step();
      }
    }
    return true;
  });
  QaCommands::Register("key", "back", [](QaContext& ctx, const QaArgs&) {
    ctx.engine().input.backPressed = true;
    ctx.Step();
    return true;
  });
  return true;
}();

}  // namespace
}  // namespace qx
