#pragma once
// Tiny UI scenes built in code, and pointer input fed frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace qx::test {

/// Where the tests put two buttons, and a point on neither.
const Vec2 kA{300, 500}, kB{700, 500}, kNowhere{540, 1500};

/// Writes every pointer event it gets as "Kind:object:pointer".
class Recorder : public Component, public PointerHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void Add(const char* kind, const PointerEventData& e) {
    if (log) log->push_back(std::string(kind) + ":" + object().name + ":" + std::to_string(e.pointerId));
  }
  void OnPointerDown(PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(PointerEventData& e) override { Add("up", e); }
  void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
  void OnPointerClick(PointerEventData& e) override { Add("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Add("beginDrag", e); }
  void OnDrag(PointerEventData& e) override { Add("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Add("endDrag", e); }
};

class UiTest : public ::testing::Test {
 protected:
  Engine e;
  std::vector<std::string> log;

  Context& ctx() { return e.context(); }

  void SetUp() override { e.ResetScene(); }

  /// An object centred at `center` (canvas units) under `parent` (its centre when given).
  Object* Box(const std::string& name, Vec2 center, Vec2 size = {100, 100}, Object* parent = nullptr) {
    Object* o = e.CreateObject(name, parent);
    o->rect.plain = true;
    o->rect.anchoredPosition = center;
    o->rect.sizeDelta = size;
    return o;
  }
  /// A box with an Image (raycast target) and a Recorder.
  Object* Target(const std::string& name, Vec2 center, Vec2 size = {100, 100}, Object* parent = nullptr) {
    Object* o = Box(name, center, size, parent);
    o->AddComponent<Image>();
    o->AddComponent<Recorder>()->log = &log;
    return o;
  }
  /// A box with an Image and a Button whose clicks are logged as "clicked:name".
  Button* MakeButton(const std::string& name, Vec2 center, Vec2 size = {100, 100}, Object* parent = nullptr) {
    Object* o = Box(name, center, size, parent);
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->onClick.AddListener([this, name] { log.push_back("clicked:" + name); });
    return b;
  }

  void Step() {
    e.Frame(1 / 60.f);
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
  void Tap(Vec2 p) {
    Press(0, p);
    Lift(0);
  }
  /// Log entries that start with `prefix`.
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& l : log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};

}  // namespace qx::test
