#include "game/core/marker_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas.h"
#include "engine/scene/engine.h"
#include "engine/tween/ease.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/auto_destroy_self.h"

namespace qx {

namespace {

// Bigger than this share of the canvas is a backdrop or a panel, never what a marker answers.
constexpr float kBackdropShare = 0.3f;
constexpr float kGap = 12;
// A marker put on nothing still answers what it would cover this much of.
constexpr float kCoveredShare = 0.15f;
// A marker never touches the screen's edge: there it reads as cut off.
constexpr float kEdge = 16;

float Overlap(const Rect& a, const Rect& b) {
  float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

bool IsMarker(const Object& o) { return o.GetComponent<MarkerMotion>() || o.GetComponent<AutoDestroySelf>(); }

bool Seen(const Graphic& g) {
  if (!g.enabled() || g.color.a < 0.05f) return false;
  if (auto* img = dynamic_cast<const Image*>(&g)) return !img->sprite.empty();
  if (auto* txt = dynamic_cast<const Text*>(&g)) return !txt->text.empty();
  return false;
}

struct Item {
  Rect rect;
  bool bars;  // the in-level bars and panels: obstacles, never answered
  bool control;
  bool text;
};

void Collect(const Object& o, bool bars, std::vector<Item>& out) {
  if (!o.activeInHierarchy() || IsMarker(o)) return;
  bars = bars || o.name == "LevelUI";
  for (auto* g : o.GetComponents<Graphic>())
    if (Seen(*g)) {
      Rect r = o.WorldRect();
      if (r.w > 0 && r.h > 0)
        out.push_back({r, bars, o.GetComponent<Button>() != nullptr, dynamic_cast<const Text*>(g) != nullptr});
      break;
    }
  for (auto& ch : o.Children()) Collect(*ch, bars, out);
}

}  // namespace

SceneContent ContentAround(Vec2 at, const Object* marker, Vec2 size) {
  std::vector<Item> items;
  Engine* e = marker ? marker->engine() : nullptr;
  if (!e) return {};
  for (auto& ch : e->SceneRoot().Children())
    if (ch.get() != marker) Collect(*ch, false, items);
  const float backdrop = kCanvasSize.x * kCanvasSize.y * kBackdropShare;
  SceneContent c;
  // With nothing under the point itself, what the marker would cover there is what it answers.
  const Rect own{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
  for (int pass = 0; pass < 2 && c.under.empty(); ++pass) {
    if (pass == 1 && (size.x <= 0 || size.y <= 0)) break;
    c = {};
    for (auto& it : items) {
      if (it.rect.w * it.rect.h > backdrop) continue;
      bool under = pass == 0 ? it.rect.Contains(at) : Overlap(it.rect, own) > kCoveredShare * it.rect.w * it.rect.h;
      if (!it.bars && under) c.under.push_back(int(c.rects.size()));
      c.rects.push_back(it.rect);
      c.controls.push_back(it.control);
      c.texts.push_back(it.text);
    }
  }
  std::sort(c.under.begin(), c.under.end(),
            [&](int a, int b) { return c.rects[a].w * c.rects[a].h < c.rects[b].w * c.rects[b].h; });
  return c;
}

Vec2 MarkerSpot(Vec2 at, Vec2 size, const SceneContent& content, Vec2 canvas) {
  if (content.under.empty()) return at;
  const Vec2 half = size * 0.5f;
  const float area = size.x * size.y;
  std::vector<bool> under(content.rects.size(), false);
  for (int i : content.under) under[i] = true;
  // Spots around what it answers first, then around everything under the point (a car with a
  // smaller sign on it): above first, as a tick over a picture reads as a reward.
  std::vector<Vec2> spots;
  auto around = [&](const Rect& t) {
    const Vec2 c = t.Center();
    spots.push_back({c.x, t.y + t.h + kGap + half.y});
    spots.push_back({t.x + t.w + kGap + half.x, c.y});
    spots.push_back({t.x - kGap - half.x, c.y});
    spots.push_back({c.x, t.y - kGap - half.y});
    // A badge on its upper corners, for an entry boxed in by keys and pictures.
    spots.push_back({t.x + t.w + half.x * 0.4f, t.y + t.h + half.y * 0.4f});
    spots.push_back({t.x - half.x * 0.4f, t.y + t.h + half.y * 0.4f});
  };
  Rect all = content.rects[content.under.front()];
  around(all);
  for (int i : content.under) {
    const Rect& r = content.rects[i];
    float x0 = std::min(all.x, r.x), y0 = std::min(all.y, r.y);
    all = {x0, y0, std::max(all.x + all.w, r.x + r.w) - x0, std::max(all.y + all.h, r.y + r.h) - y0};
  }
  around(all);
  // Each spot near the edge also pulled back inside it, for an answer that reaches the edge.
  const Rect screen{kEdge, kEdge, canvas.x - 2 * kEdge, canvas.y - 2 * kEdge};
  for (size_t i = 0, n = spots.size(); i < n && screen.w > size.x && screen.h > size.y; ++i) {
    Vec2 in{std::clamp(spots[i].x, screen.x + half.x, screen.x + screen.w - half.x),
            std::clamp(spots[i].y, screen.y + half.y, screen.y + screen.h - half.y)};
    // Only a nudge: a spot far off the screen belongs to something that is not in view yet.
    const bool moved = in.x != spots[i].x || in.y != spots[i].y;
    if (moved && std::fabs(in.x - spots[i].x) <= half.x && std::fabs(in.y - spots[i].y) <= half.y) spots.push_back(in);
  }
  Vec2 best = at;
  float bestCost = 1e9f;
  for (size_t i = 0; i < spots.size(); ++i) {
    Rect r{spots[i].x - half.x, spots[i].y - half.y, size.x, size.y};
    float inside = Overlap(r, screen) / area;
    float cost = 10 * (1 - inside) + 0.02f * float(i);
    for (size_t k = 0; k < content.rects.size(); ++k) {
      const Rect& o = content.rects[k];
      float hidden = Overlap(o, r);
      if (hidden <= 0) continue;
      float share = std::min(1.f, hidden / (o.w * o.h));
      // What it hides of each picture counts most, of the answer most of all; how much of
      // itself sits on things, a little.
      // A covered word breaks its sentence, as bad as hiding the answer.
      const bool text = k < content.texts.size() && content.texts[k];
      const bool control = k < content.controls.size() && content.controls[k];
      float weight = under[k] || text ? 4.f : control ? 2.f : 1.f;
      cost += weight * share + 0.3f * hidden / area;
      if (under[k] && share > 1 / 3.f) cost += 10;  // never hide most of what it answers
    }
    if (cost < bestCost) {
      bestCost = cost;
      best = spots[i];
    }
  }
  return best;
}

void MarkerMotion::OnStart() {
  Object* o = gameObject();
  Vec2 at = putAt_ = o->Position();
  if (keepClear) o->SetPosition(MarkerSpot(at, o->Size(), ContentAround(at, o, o->Size()), kCanvasSize));
  if (style == Style::PopIn) {
    pop_ = 0.2f;
  } else {
    DOLocalMove(o, o->LocalPosition() + Vec2{24, 0}, duration / 4)
        ->SetEase(Ease::InOutSine)
        .SetLoops(4, LoopType::Yoyo);
  }
  OnLateUpdate();
  // Fade the picture out over the last fifth of the marker's life.
  if (auto* life = o->GetComponent<AutoDestroySelf>()) {
    float t = life->afterFinalValue();
    for (auto* img : o->GetComponentsInChildren<Image>())
      DOFade(img, 0, t * 0.2f)->SetDelay(t * 0.8f).SetEase(Ease::Linear);
  }
}

void MarkerMotion::OnLateUpdate() {
  Object* o = gameObject();
  if (style == Style::PopIn && t_ < duration) {
    t_ += GetTime().deltaTime;
    pop_ = 0.2f + 0.8f * ApplyEase(Ease::OutBack, std::min(1.f, t_ / std::max(duration, 0.01f)), 2.0f);
  }
  // Its own size whatever the scale of what it was put under, also while that zooms.
  Vec2 parent = o->Parent() ? o->Parent()->LossyScale() : Vec2{1, 1};
  auto inverse = [](float s) { return std::fabs(s) > 1e-4f ? 1 / s : 1.f; };
  o->localScale = Vec2{inverse(parent.x), inverse(parent.y)} * pop_;
}

void MarkerMotion::Bind(Binder& b) {
  b.Field("style", &MarkerMotion::style)
      .Field("duration", &MarkerMotion::duration)
      .Field("keepClear", &MarkerMotion::keepClear);
}

QX_COMPONENT(MarkerMotion);

}  // namespace qx
