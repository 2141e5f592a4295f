// A marker never hides what it answers: in every level, a tick or a cross put on any picture or
// text the player sees (under the level, under the picture's own parent, or under the picture
// itself as some levels do) leaves at least two thirds of it in view, and is drawn at its own
// size whatever it was put under.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/marker_motion.h"
#include "tests/game/levels/real_scene_fixture.h"

namespace qx::test {
namespace {

struct Seen {
  Weak<Object> object;
  Rect rect;
};

bool Visible(const Object& o) {
  for (auto* img : o.GetComponents<Image>())
    if (img->enabled() && !img->sprite.empty() && img->color.a > 0.05f) return true;
  for (auto* txt : o.GetComponents<Text>())
    if (txt->enabled() && !txt->text.empty() && txt->color.a > 0.05f) return true;
  return false;
}

// What a player sees of the level itself (not its bars), small enough for a marker to hide a
// third of it.
void Collect(Object& o, std::vector<Seen>& out) {
  if (!o.activeInHierarchy() || o.name == "LevelUI") return;
  const Rect r = o.WorldRect();
  if (Visible(o) && r.w > 1 && r.h > 1 && r.w * r.h < 3 * 240 * 240) out.push_back({Weak<Object>(&o), r});
  for (auto& ch : o.Children()) Collect(*ch, out);
}

float Hidden(const Rect& r, const Rect& cover) {
  float w = std::min(r.x + r.w, cover.x + cover.w) - std::max(r.x, cover.x);
  float h = std::min(r.y + r.h, cover.y + cover.h) - std::max(r.y, cover.y);
  return w > 0 && h > 0 ? w * h / (r.w * r.h) : 0;
}

class MarkerPlacementTest : public RealSceneTest {};

TEST_F(MarkerPlacementTest, NoMarkerHidesMoreThanAThirdOfWhatItIsPutOn) {
  struct Put {
    Weak<Object> marker;
    std::string what;
    Rect target;
  };
  for (int level = 0; level < 78; ++level) {
    SCOPED_TRACE("Level" + std::to_string(level));
    Open(level);
    if (HasFatalFailure()) return;
    std::vector<Seen> seen;
    for (auto& ch : engine->SceneRoot().Children()) Collect(*ch, seen);
    Object* levelObject = engine->Find("level");
    std::vector<Put> puts;
    for (auto& s : seen) {
      Object* o = s.object.Get();
      const Vec2 at = s.rect.Center();
      Object* parents[] = {levelObject ? levelObject : &engine->SceneRoot(), o->Parent(), o};
      const char* where[] = {"the level", "its parent", "itself"};
      for (int p = 0; p < 3; ++p) {
        if (!parents[p]) continue;
        for (const char* tpl : {"CorrectMarker", "WrongMarker"}) {
          Object* m = engine->Instantiate(TemplateRef{tpl}, at, 0, parents[p]);
          if (m)
            puts.push_back({Weak<Object>(m), std::string(tpl) + " on " + o->Path() + " under " + where[p], s.rect});
        }
      }
    }
    Frames(1);
    for (auto& p : puts) {
      Object* m = p.marker.Get();
      if (!m) continue;
      // The rectangle it has once popped in: its own size, where it stands.
      const Vec2 size = m->Size();
      const Vec2 c = m->Position();
      const Rect drawn{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
      float hidden = Hidden(p.target, drawn);
      EXPECT_LE(hidden, 1 / 3.f) << p.what << " hides " << int(hidden * 100) << "% of it";
    }
    for (auto& p : puts)
      if (p.marker) engine->Destroy(p.marker.Get());
    Frames(1);
  }
}

TEST_F(MarkerPlacementTest, AMarkerKeepsItsOwnSizeUnderAZoomedObject) {
  Open(46);
  Object* socks = Find("socks");
  ASSERT_NE(socks, nullptr);
  Object* room = Find("items");
  ASSERT_NE(room, nullptr);
  room->localScale = {0.3f, 0.3f};
  Frames(1);
  Object* m = engine->Instantiate(TemplateRef{"CorrectMarker"}, socks->Position(), 0, socks);
  ASSERT_NE(m, nullptr);
  const Vec2 authored = m->Size();
  for (float zoom : {0.3f, 0.6f, 1.0f}) {
    SCOPED_TRACE(zoom);
    room->localScale = {zoom, zoom};
    Frames(24);
    const Vec2 drawn{m->WorldRect().w, m->WorldRect().h};
    EXPECT_NEAR(drawn.x, authored.x, 1);
    EXPECT_NEAR(drawn.y, authored.y, 1);
  }
}

}  // namespace
}  // namespace qx::test
