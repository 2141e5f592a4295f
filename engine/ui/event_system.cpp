/*
 * Turns each frame's touches into pointer events for the objects under them. OnInput keeps one
 * shared state per finger and hands it to Press, Move and Release, which raycast for the topmost
 * object, bring the hover up to date and deliver events to the handlers they find. A handler may
 * destroy objects or unload the scene, so objects are held weakly between deliveries, and a state
 * marked stale makes the function working on it return before it delivers more.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas.h"
#include "engine/scene/camera.h"
#include "engine/ui/graphic.h"

namespace qx {

QX_SYSTEM(EventSystem);

namespace {

// Live, enabled handlers on `o` for events of kind `t`, held weakly: a handler may destroy things.
std::vector<Weak<Component>> HandlersOn(Object& o, PointerEventType t) {
  std::vector<Weak<Component>> out;
  if (!o.Alive() || !o.activeInHierarchy()) return out;
  for (auto& c : o.Components()) {
    if (!c->Alive() || !c->enabled()) continue;
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    if (h && h->HandlesPointerEvent(t)) out.emplace_back(c.get());
  }
  return out;
}

// The first object from `from` up whose handlers take `t`.
Object* FindHandlerObject(Object* from, PointerEventType t) {
  // The search climbs from the hit object only, so a label inside a button can pass its press up
  // to the button, while an object merely covered by the hit one gets nothing.
  for (Object* o = from; o; o = o->Parent())
    if (!HandlersOn(*o, t).empty()) return o;
  return nullptr;
}

void Deliver(Object* o, PointerEventType t, PointerEventData& d) {
  if (!o) return;
  d.used = false;
  for (auto& w : HandlersOn(*o, t)) {
    Component* c = w.Get();
    // The list was made before the first handler ran, and that one may have destroyed or disabled
    // the next.
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* h = dynamic_cast<PointerHandler*>(c);
    switch (t) {
      case PointerEventType::Down:
        h->OnPointerDown(d);
        break;
      case PointerEventType::Up:
        h->OnPointerUp(d);
        break;
      case PointerEventType::Enter:
        h->OnPointerEnter(d);
        break;
      case PointerEventType::Exit:
        h->OnPointerExit(d);
        break;
      case PointerEventType::Click:
        h->OnPointerClick(d);
        break;
      case PointerEventType::BeginDrag:
        h->OnBeginDrag(d);
        break;
      case PointerEventType::Drag:
        h->OnDrag(d);
        break;
      case PointerEventType::EndDrag:
        h->OnEndDrag(d);
        break;
    }
  }
}

void CollectHits(Object& o, Vec2 p, std::vector<Object*>& hits) {
  // An inactive or dying object hides its whole subtree from pointers.
  if (!o.activeSelf() || !o.Alive() || o.destroyRequested()) return;
  for (auto& c : o.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->Alive() && g->Raycast(p)) {
      hits.push_back(&o);
      // One hit per object is enough, however many graphics it has. The children are tested even
      // when the parent is missed, so they may reach outside it.
      break;
    }
  }
  for (auto& ch : o.Children()) CollectHits(*ch, p, hits);
}

Object* CommonRoot(Object* a, Object* b) {
  // Nearest shared ancestor, which may be `a` or `b` itself; null when the two are in separate
  // trees.
  for (Object* x = a; x; x = x->Parent())
    for (Object* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}

// `from` and its ancestors below `stop`, leaf first.
std::vector<Weak<Object>> Chain(Object* from, Object* stop) {
  std::vector<Weak<Object>> out;
  for (Object* o = from; o && o != stop; o = o->Parent()) out.emplace_back(o);
  return out;
}

}  // namespace

std::vector<Object*> EventSystem::RaycastAll(Engine& engine, Vec2 world) {
  std::vector<Object*> hits;
  Engine* e = &engine;
  // NaN fails every comparison, so the bounds test below would let it through.
  if (!std::isfinite(world.x) || !std::isfinite(world.y)) return hits;
  // Nothing is drawn off the canvas (letterbox bars, parked panels, pictures waiting off screen),
  // so nothing there can be touched.
  if (world.x < 0 || world.y < 0 || world.x > kCanvasSize.x || world.y > kCanvasSize.y) return hits;
  // Drawing order: the scene, then persistent objects over it; the last drawn is on top. The
  // roots themselves are not drawn.
  for (Object* root : {&e->SceneRoot(), &e->PersistentRoot()})
    for (auto& ch : root->Children()) CollectHits(*ch, world, hits);
  // Parents were collected before their children and earlier siblings before later ones. A panel,
  // its button and a later popup come in as panel, button, popup and go out as popup, button,
  // panel.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Object* EventSystem::Raycast(Engine& e, Vec2 world) {
  auto hits = RaycastAll(e, world);
  return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverUI(Engine& e, int fingerId) {
  const Touch* t = e.input.FindTouch(fingerId);
  return t && Raycast(e, t->position) != nullptr;
}

Object* EventSystem::PressedObject(int fingerId) const {
  auto it = pointers_.find(fingerId);
  return it == pointers_.end() ? nullptr : it->second->press.Get();
}

void EventSystem::OnSceneUnloading(Engine&) {
  // Clearing the map is not enough: a Press, Move or Release further up the stack may still hold a
  // state, and the flag is what stops it. No Up or Exit is sent.
  for (auto& [id, s] : pointers_) s->stale = true;
  pointers_.clear();
}

void EventSystem::OnInput(Engine& e) {
  std::vector<int> seen;
  const std::vector<Touch> touches = e.input.touches;  // handlers may feed input
  for (const Touch& t : touches) {
    seen.push_back(t.fingerId);
    // Tells a tap that began and ended between two frames from a finger whose state was dropped by
    // a scene unload; the latter's lift must not become a new press.
    bool seenBefore = std::find(seenLastFrame_.begin(), seenLastFrame_.end(), t.fingerId) != seenLastFrame_.end();
    auto it = pointers_.find(t.fingerId);
    State s = it == pointers_.end() ? nullptr : it->second;
    switch (t.phase) {
      case TouchPhase::Began: {
        // A finger lifted and put down again within one frame: finish the old press first.
        if (s) Release(s, false);
        auto fresh = std::make_shared<PointerState>();
        pointers_[t.fingerId] = fresh;
        Press(fresh, t.fingerId, t.position);
        break;
      }
      case TouchPhase::Moved:
        if (s) Move(s, t.position, t.deltaPosition);
        break;
      case TouchPhase::Stationary:
        // What lies under a resting finger can still change (panels open, pieces move).
        if (s) {
          // Only the hover is refreshed; a resting finger sends no Drag.
          s->data.delta = {};
          UpdateHover(s, Raycast(engine(), s->data.position));
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: {
        bool canceled = t.phase == TouchPhase::Canceled;
        if (!s && !seenBefore) {
          // Pressed and lifted between two frames: still a tap.
          s = std::make_shared<PointerState>();
          pointers_[t.fingerId] = s;
          // Starts where the finger was before its last movement, and the Move below brings it to
          // the end. A lift at (110, 50) with a delta of (10, 0) presses at (100, 50).
          Press(s, t.fingerId, t.position - t.deltaPosition);
        }
        if (!s) break;
        if (t.position != s->data.position) Move(s, t.position, t.deltaPosition);
        Release(s, canceled);
        // Looked up again because handlers run by Release may have cleared the map; only an entry
        // that still holds this state is removed.
        if (auto again = pointers_.find(t.fingerId); again != pointers_.end() && again->second == s)
          pointers_.erase(again);
        break;
      }
    }
  }
  // A pointer that vanished from the input without ending is canceled.
  std::vector<int> gone;
  for (auto& [id, s] : pointers_)
    if (std::find(seen.begin(), seen.end(), id) == seen.end()) gone.push_back(id);
  for (int id : gone) {
    // The ids were gathered first since Release runs handlers, and one of them may have emptied
    // the map by now.
    auto it = pointers_.find(id);
    if (it == pointers_.end()) continue;
    State s = it->second;
    pointers_.erase(it);
    Release(s, true);
  }
  seenLastFrame_ = seen;
}

void EventSystem::Press(const State& s, int fingerId, Vec2 pos) {
  PointerEventData& d = s->data;
  d = {};
  d.pointerId = fingerId;
  d.position = d.pressPosition = pos;
  Object* hit = Raycast(engine(), pos);
  // Enter comes before Down, so the press target is chosen from what the enter handlers left in
  // place.
  UpdateHover(s, hit);
  if (s->stale) return;
  hit = s->enter.Get();  // an enter handler may have removed it
  Object* press = FindHandlerObject(hit, PointerEventType::Down);
  // An object that takes only clicks still has to become the pressed one, or Release would have
  // nothing to click.
  if (!press) press = FindHandlerObject(hit, PointerEventType::Click);
  s->press.Reset(press);
  // Searched separately from the press, so a button can be pressed while the list around it takes
  // the drag.
  s->drag.Reset(FindHandlerObject(hit, PointerEventType::Drag));
  s->eligibleForClick = press != nullptr;
  d.pointerPress = press;
  d.pointerEnter = hit;
  Deliver(press, PointerEventType::Down, d);
}

void EventSystem::Move(const State& s, Vec2 pos, Vec2 delta) {
  PointerEventData& d = s->data;
  d.position = pos;
  d.delta = delta;
  UpdateHover(s, Raycast(engine(), pos));
  if (s->stale) return;
  Object* drag = s->drag.Get();
  if (!drag) return;
  // Measured from the press point, not from the last frame. Once begun, the drag lasts until
  // Release even if the finger returns, and the step that begins it sends both BeginDrag and Drag.
  if (!d.dragging && Vec2::Distance(pos, d.pressPosition) >= kDragThreshold) {
    d.dragging = true;
    d.pointerPress = s->press.Get();
    Deliver(drag, PointerEventType::BeginDrag, d);
    if (s->stale) return;
  }
  if (!d.dragging) return;
  // Another object takes the drag: the pressed one is released without a click.
  if (Object* press = s->press.Get(); press && press != drag) {
    d.pointerPress = press;
    Deliver(press, PointerEventType::Up, d);
    if (s->stale) return;
    s->press.Reset();
    s->eligibleForClick = false;
  }
  d.pointerPress = s->press.Get();
  // Read again, as the BeginDrag or Up handlers may have destroyed it.
  if (Object* dr = s->drag.Get()) Deliver(dr, PointerEventType::Drag, d);
}

void EventSystem::Release(const State& s, bool canceled) {
  PointerEventData& d = s->data;
  d.delta = {};
  Object* press = s->press.Get();
  d.pointerPress = press;
  d.pointerEnter = s->enter.Get();
  // The order is Up, Click, EndDrag, then the exits. A canceled pointer skips only the Click.
  if (press) {
    Deliver(press, PointerEventType::Up, d);
    if (s->stale) return;
    press = s->press.Get();
    // The nearest click handler under the lift point must be the pressed object itself, so sliding
    // off it before lifting gives no click.
    if (!canceled && press && s->eligibleForClick &&
        FindHandlerObject(Raycast(engine(), d.position), PointerEventType::Click) == press) {
      d.pointerPress = press;
      Deliver(press, PointerEventType::Click, d);
      if (s->stale) return;
    }
  }
  if (d.dragging) {
    d.pointerPress = s->press.Get();
    if (Object* drag = s->drag.Get()) Deliver(drag, PointerEventType::EndDrag, d);
    if (s->stale) return;
    d.dragging = false;
  }
  s->press.Reset();
  s->drag.Reset();
  s->eligibleForClick = false;
  UpdateHover(s, nullptr);
}

void EventSystem::UpdateHover(const State& s, Object* hit) {
  PointerEventData& d = s->data;
  Object* old = s->enter.Get();
  // With both null there may still be hovered ancestors of a target that was destroyed; they go on
  // to get their exits.
  if (old == hit && (hit || s->hovered.empty())) return;
  Object* common = nullptr;
  if (!hit || !old) {
    // Leaving everything (or the old target is gone): every hovered object gets its exit.
    auto hovered = std::move(s->hovered);
    s->hovered.clear();
    d.pointerEnter = hit;
    for (auto& w : hovered) {
      Deliver(w.Get(), PointerEventType::Exit, d);
      if (s->stale) return;
    }
  } else {
    // Only the branches that differ are told: moving from one button to another in the same panel
    // exits the first and enters the second, and the panel hears nothing.
    common = CommonRoot(old, hit);
    d.pointerEnter = hit;
    for (auto& w : Chain(old, common)) {
      Object* o = w.Get();
      // Taken off the list before its Exit is delivered, along with entries whose object is gone.
      std::erase_if(s->hovered, [o](const Weak<Object>& h) { return !h || h.Get() == o; });
      Deliver(o, PointerEventType::Exit, d);
      if (s->stale) return;
    }
  }
  s->enter.Reset(hit);
  if (!hit) return;
  // Enters go leaf first, up to but not including the shared ancestor. Without one, the whole
  // chain to the root is entered.
  for (auto& w : Chain(hit, common)) {
    Object* o = w.Get();
    if (!o) continue;
    s->hovered.push_back(w);
    // An earlier Enter handler may have destroyed the hit object, so the weak reference is read
    // each time.
    d.pointerEnter = s->enter.Get();
    Deliver(o, PointerEventType::Enter, d);
    if (s->stale) return;
  }
}

}  // namespace qx
