#pragma once
// Tiny scenes for the interaction components: objects placed in canvas units, pointer input fed
// frame by frame, physics steps on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "game/interaction/draggable_item.h"

namespace qx::test {

class InteractionTest : public ::testing::Test {
 protected:
  Engine e;
  std::vector<std::string> log;

  void SetUp() override { e.ResetScene(); }

  Object* Place(const std::string& name, Vec2 center, Vec2 size = {100, 100}) {
    Object* o = e.CreateObject(name);
    o->rect.plain = true;
    o->rect.sizeDelta = size;
    o->SetPosition(center);
    return o;
  }
  /// A draggable picture: image (raycast target or not), collider, optional body.
  DraggableItem* Item(const std::string& name, Vec2 center, bool raycastTarget = true, Vec2 size = {100, 100}) {
    Object* o = Place(name, center, size);
    o->AddComponent<Image>()->raycastTarget = raycastTarget;
    o->AddComponent<Collider2D>();
    auto* item = o->AddComponent<DraggableItem>();
    item->DragStartedEvent.AddListener([this, name] { log.push_back("start:" + name); });
    item->DragEndedEvent.AddListener([this, name] { log.push_back("end:" + name); });
    return item;
  }

  /// One frame of 1/60 s.
  void Step() {
    e.Frame(1 / 60.f);
    e.input.BeginFrame();
  }
  /// One frame without a physics step.
  void StepNoPhysics() {
    e.Frame(e.time.fixedDeltaTime / 100);
    e.input.BeginFrame();
  }
  /// One frame with one physics step.
  void StepPhysics() {
    e.Frame(e.time.fixedDeltaTime);
    e.input.BeginFrame();
  }
  void Press(int id, Vec2 p) {
    e.input.PointerDown(id, p);
    Step();
  }
  void MoveTo(int id, Vec2 p) {
    e.input.PointerMove(id, p);
    Step();
  }
  void Lift(int id) {
    e.input.PointerUp(id);
    Step();
  }
  /// Log lines that start with `prefix`, in order.
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& l : log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};

inline void ExpectNear(Vec2 got, Vec2 want, float tol = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

}  // namespace qx::test
