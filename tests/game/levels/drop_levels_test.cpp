// The drop-on-target levels on their real scenes (without the in-level bars): thresholds, the
// cookie's area, and one answer however many contacts there are.
#include <string>

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/auto_destroy_self.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/level29_sheep.h"
#include "game/levels/level41_l.h"
#include "tests/game/levels/real_level_fixture.h"

namespace qx::test {
namespace {

using DropLevelsTest = RealLevelTest;

TEST_F(DropLevelsTest, OkButtonPassesOnlyWhenPushedBeyondMinus450) {
  const struct {
    float x;
    int markers;
  } cases[] = {{-450.0f, 0}, {-449.0f, 0}, {-450.5f, 1}, {-800.0f, 1}, {0.0f, 0}, {310.0f, 0}};
  // The limit itself does not pass: -450 gives nothing while -450.5 gives the tick. At the other
  // end, 310 is still within range. Each position gets a newly opened scene so that an earlier
  // tick cannot count.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    Open(10);
    Find("ok")->rect.anchoredPosition.x = c.x;
    Frames(2);
    EXPECT_EQ(Correct(), c.markers);
  }
}

TEST_F(DropLevelsTest, OkButtonPushedPast310IsReplacedAtItsStartAndLetsGo) {
  Open(10);
  Object* first = Find("ok");
  const Vec2 start = first->Position();
  auto* item = first->GetComponent<DraggableItem>();
  // The finger goes down and is never lifted, so the old button is still being dragged when it
  // crosses the limit.
  item->OnPointerDown(0);
  first->rect.anchoredPosition.x = 310.5f;
  Frames(2);
  // The name must be looked up again, because it now belongs to the replacement. From here on the
  // old pointer is only compared, never followed.
  Object* fresh = Find("ok");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, first);
  EXPECT_NEAR(fresh->Position().x, start.x, 0.01f);
  EXPECT_NEAR(fresh->Position().y, start.y, 0.01f);
  EXPECT_FALSE(fresh->GetComponent<DraggableItem>()->dragging);
  // Pushing the replacement past the other limit proves that it is still connected to the level's
  // answer.
  fresh->rect.anchoredPosition.x = -451;
  Frames(2);
  EXPECT_EQ(Correct(), 1);
}

TEST_F(DropLevelsTest, CookieStaysInsideItsArea) {
  // x is held between -400 and 400 and y at -40 or above, with each axis limited separately: (500,
  // -41) becomes (400, -40). No upper limit shows for y, as 2000 is kept.
  const struct {
    Vec2 to, kept;
  } cases[] = {{{-900, 300}, {-400, 300}},
               {{900, 300}, {400, 300}},
               {{0, -300}, {0, -40}},
               {{500, -41}, {400, -40}},
               {{120, 2000}, {120, 2000}}};
  Open(11);
  Object* cookie = Find("cookie");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.to.x) + "," + std::to_string(c.to.y));
    cookie->rect.anchoredPosition = c.to;
    Frames(1);
    EXPECT_FLOAT_EQ(cookie->rect.anchoredPosition.x, c.kept.x);
    EXPECT_FLOAT_EQ(cookie->rect.anchoredPosition.y, c.kept.y);
  }
}

TEST_F(DropLevelsTest, TwoTouchedSheepTurnBlackButGiveOneAnswerAndAReloadAllowsANewOne) {
  // The second run proves that opening the scene clears the shared flag left by the first, since
  // Over must read false again.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Open(28);
    EXPECT_FALSE(Level29_Sheep::Over(ctx()));
    Collider2D* paint = Find("paint")->GetComponent<Collider2D>();
    // Contacts are reported by hand, both before any frame runs, so the two sheep compete for one
    // answer.
    for (const char* name : {"sheep1", "sheep3"}) Find(name)->GetComponent<Level29_Sheep>()->OnTriggerEnter2D(*paint);
    EXPECT_EQ(SpriteOf("sheep1"), "lvdrop_sheep_black");
    EXPECT_EQ(SpriteOf("sheep3"), "lvdrop_sheep_black");
    EXPECT_EQ(SpriteOf("sheep0"), "lvdrop_sheep_white");
    // The answer is delayed: nothing may show after 80 frames, and exactly one tick after 100.
    Frames(80);
    EXPECT_EQ(Correct(), 0);
    Frames(20);
    EXPECT_EQ(Correct(), 1);
  }
}

TEST_F(DropLevelsTest, SecondContactOfTheLetterChangesNothing) {
  Open(38);
  Object* letter = Find("L");
  auto* level = letter->GetComponent<Level41_L>();
  Collider2D* q = Find("q")->GetComponent<Collider2D>();
  level->OnTriggerEnter2D(*q);
  // The text is altered between the two contacts, so the second one would give itself away by
  // writing over it.
  Find("q")->GetComponent<Text>()->SetText("changed meanwhile");
  level->OnTriggerEnter2D(*q);
  EXPECT_EQ(Find("q")->GetComponent<Text>()->text, "changed meanwhile");
  EXPECT_FALSE(letter->GetComponent<Text>()->enabled());
  Frames(100);
  EXPECT_EQ(Correct(), 1);
}

}  // namespace
}  // namespace qx::test
