// "Make this number a 6!": there is nothing to type. Grabbed and swung round, the 9 turns to
// follow the finger; stood on its head (pulled to the left, a little up or down) it reads 6.
#include "game/levels/level70_9.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

namespace {
// A finger closer than this to its press point jitters through every angle: no swing yet.
constexpr float kSwingRadius = 40;
}  // namespace

bool Level70_9::SwingsUpsideDown(float from, float to) {
  if (UpsideDown(from) || UpsideDown(to)) return true;
  float turn = std::remainder(to - from, 360.0f);
  if (std::fabs(turn) >= 180) return false;
  // How far the swing's way round has to go from `from` to reach straight left.
  float toLeft = turn > 0 ? std::fmod(180 - from + 360, 360.0f) : std::fmod(from + 180 + 360, 360.0f);
  return toLeft <= std::fabs(turn);
}

void Level70_9::OnStart() {
  btn.Reset(object().GetComponent<ButtonExtended>());
  if (!btn) {
    Log::Error(object().Path() + ": Level70_9 needs a ButtonExtended on its own object");
    return;
  }
  btn->onPress.AddListener(this, [this] {
    dragging = true;
    dragStartPos = GetInput().mousePosition;
    lastAngle = 0;
    lastFar = false;
  });
  btn->onRelease.AddListener(this, [this] { dragging = false; });
}

void Level70_9::OnUpdate() {
  if (!dragging || over) return;
  const Vec2 drag = GetInput().mousePosition - dragStartPos;
  const float angle = DragAngle(drag);
  const bool far = drag.Length() >= kSwingRadius;
  const bool swungOver = lastFar && far && SwingsUpsideDown(lastAngle, angle);
  lastAngle = angle;
  lastFar = far;
  object().localRotation = angle;
  if (!UpsideDown(angle) && !swungOver) return;
  over = true;
  object().localRotation = 180;
  ExtensionMethods::WaitAndDo(this, 1, [this] {
    Object* parent = canvas ? canvas.Get() : gameObject();
    RightAnswerInside(*parent);
  });
}

void Level70_9::Bind(Binder& b) { b.Field("canvas", &Level70_9::canvas); }

QX_COMPONENT(Level70_9);

}  // namespace qx
