// No piece of any level can be lost: dragged under a bar or off an edge of the canvas and let go,
// it can be taken up again by its middle and moved. Every level scene of the build is walked, so
// a new level is covered as soon as its scene exists.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/ui/event_system.h"
#include "game/interaction/draggable_item.h"
#include "tests/game/levels/real_scene_fixture.h"

namespace qx::test {
namespace {

std::vector<int> LevelScenes() {
  std::vector<int> out;
  for (int n = 0; fs::exists(fs::path(QX_DEFAULT_ASSET_DIR) / "scenes" / ("Level" + std::to_string(n) + ".json")); ++n)
    out.push_back(n);
  return out;
}

bool PressableAtMiddle(Engine& engine, Object& o) {
  Vec2 mid = o.WorldRect().Center();
  if (mid.x < 0 || mid.y < 0 || mid.x > kCanvasWidth || mid.y > kCanvasHeight) return false;
  for (Object* hit = EventSystem::Raycast(engine, mid); hit; hit = hit->Parent())
    if (hit == &o) return true;
  return false;
}

struct Place {
  const char* name;
  bool horizontal;  ///< reached by moving along x (else along y)
  float to;         ///< the x or y the piece's middle is dragged to
};

// The top bar is 220 units high, the bottom bar 180.
const Place kPlaces[] = {
    {"under the top bar", false, kCanvasHeight - 110},
    {"under the bottom bar", false, 90},
    {"off the top", false, kCanvasHeight + 250},
    {"off the bottom", false, -250},
    {"off the left", true, -250},
    {"off the right", true, kCanvasWidth + 250},
};

class LostPiecesTest : public RealSceneTest, public ::testing::WithParamInterface<int> {
 protected:
  std::vector<std::string> Pieces() {
    std::vector<std::string> out;
    engine->ForEachComponent([&](Component& c) {
      auto* item = dynamic_cast<DraggableItem*>(&c);
      if (item && item->isActiveAndEnabled() && PressableAtMiddle(*engine, item->object()))
        out.push_back(item->object().Path());
    });
    return out;
  }
  DraggableItem* Piece(const std::string& path) {
    Object* o = engine->SceneRoot().Find(path);
    return o ? o->GetComponent<DraggableItem>() : nullptr;
  }
  // A finger drag in small steps, as a player moves.
  void Drag(Vec2 from, Vec2 to) {
    engine->input.PointerDown(0, from);
    Frames(1);
    for (int i = 1; i <= 12; ++i) {
      engine->input.PointerMove(0, from + (to - from) * (i / 12.0f));
      Frames(1);
    }
    engine->input.PointerUp(0);
    Frames(1);
  }
  bool Answered() {
    return engine->SceneLoadPending() || engine->ActiveSceneName() != scene || Markers(MarkerKind::correct) > 0;
  }
  std::string scene;
};

TEST_P(LostPiecesTest, APieceLetGoUnderABarOrOffTheCanvasCanBeTakenUpAgain) {
  Open(GetParam());
  scene = "Level" + std::to_string(GetParam());
  const std::vector<std::string> pieces = Pieces();
  for (const std::string& path : pieces) {
    for (const Place& place : kPlaces) {
      SCOPED_TRACE(path + " " + place.name);
      Open(GetParam());
      DraggableItem* item = Piece(path);
      ASSERT_NE(item, nullptr);
      if ((item->dragType == DragType::Horizontal && !place.horizontal) ||
          (item->dragType == DragType::Vertical && place.horizontal))
        continue;  // a piece on a rail never gets there
      Vec2 mid = item->object().WorldRect().Center();
      Vec2 to = place.horizontal ? Vec2{place.to, mid.y} : Vec2{mid.x, place.to};
      Drag(mid, to);
      Frames(120);               // a level may answer a moment after the drop
      if (Answered()) continue;  // that drop was the level's answer
      item = Piece(path);
      if (!item || !item->isActiveAndEnabled()) continue;  // the level took the piece
      // A piece on its way back (a level's own slow flight home) is let come to rest.
      for (int i = 0; i < 30 && item; ++i) {
        Vec2 was = item->object().Position();
        Frames(30);
        item = Piece(path);
        if (item && Vec2::Distance(was, item->object().Position()) < 1) break;
      }
      if (!item || Answered()) continue;
      mid = item->object().WorldRect().Center();
      // One way may be blocked by the level (a tunnel too low for the truck): try the other too.
      const Vec2 step = item->dragType == DragType::Vertical ? Vec2{0, 60} : Vec2{60, 0};
      bool moved = false;
      for (Vec2 s : {step, step * -1.0f}) {
        item = Piece(path);
        ASSERT_NE(item, nullptr);
        Vec2 before = item->object().Position();
        engine->input.PointerDown(0, mid);
        Frames(1);
        for (int i = 1; i <= 6; ++i) {
          engine->input.PointerMove(0, mid + s * (i / 6.0f));
          Frames(1);
        }
        item = Piece(path);
        ASSERT_NE(item, nullptr);
        Vec2 d = item->object().Position() - before;
        moved = moved || std::abs(d.x) + std::abs(d.y) > 30;
        engine->input.PointerUp(0);
        Frames(30);
        if (moved || Answered()) break;
      }
      if (Answered()) continue;
      EXPECT_TRUE(moved) << "could not be moved again from (" << mid.x << ", " << mid.y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LostPiecesTest, ::testing::ValuesIn(LevelScenes()));

}  // namespace
}  // namespace qx::test
