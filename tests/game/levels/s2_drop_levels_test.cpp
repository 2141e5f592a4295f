// The second series' drop levels on their real scenes: the soup's two coolings and their second
// of delay, the dark room's 3-s fade, the bull's charge, the bone without the dig, the apples that
// change nothing, and scenes in which the dragged object can touch only its target.
#include <set>
#include <string>

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/marker_motion.h"
#include "game/interaction/draggable_item.h"
#include "game/interaction/trigger_emitter.h"
#include "game/levels/level45_red.h"
#include "game/levels/level52_soup.h"
#include "game/levels/level57.h"
#include "game/levels/level69.h"
#include "tests/game/levels/real_level_fixture.h"

namespace qx::test {
namespace {

class SecondDropLevelsTest : public RealLevelTest {
 protected:
  Collider2D& ColliderOf(const std::string& name) { return *Find(name)->GetComponent<Collider2D>(); }
  void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
  /// Where the one live correct marker stands.
  Vec2 MarkerAt() {
    Vec2 at{-1, -1};
    engine->ForEachComponent([&](Component& c) {
      auto* m = dynamic_cast<AutoDestroySelf*>(&c);
      // Where the level put it; the marker itself then steps beside what it answers.
      if (m && !m->ended() && m->Kind() == MarkerKind::correct)
        at = m->gameObject()->GetComponent<MarkerMotion>()->putAt();
    });
    return at;
  }
};

// An offer before any cooling changes the face but must leave the count at 2. The two seconds that
// follow give a wrongly scheduled marker time to appear.
TEST_F(SecondDropLevelsTest, SoupOfferedHotMakesTimmyAngryAndKeepsTheLevelOpen) {
  Open(48);
  auto* soup = Find("soup")->GetComponent<Level52_soup>();
  soup->OnTriggerEnter2D(ColliderOf("timmy"));
  EXPECT_EQ(SpriteOf("timmy"), "s2drop_timmy_angry");
  EXPECT_EQ(soup->CoolingLeft(), 2);
  Seconds(2);
  EXPECT_EQ(Correct(), 0);
}

TEST_F(SecondDropLevelsTest, EachCoolingCountsOneSecondAfterItsContactAndTheSecondTakesTheSteam) {
  Open(48);
  auto* soup = Find("soup")->GetComponent<Level52_soup>();
  soup->OnTriggerEnter2D(ColliderOf("cooler"));
  // 57 frames after the contact the count is still 2, and 6 frames later it is 1. The steam stays
  // until the count reaches 0.
  Seconds(0.95f);
  EXPECT_EQ(soup->CoolingLeft(), 2);
  Seconds(0.1f);
  EXPECT_EQ(soup->CoolingLeft(), 1);
  EXPECT_TRUE(Find("heat")->activeSelf());
  soup->OnTriggerEnter2D(ColliderOf("cooler"));
  Seconds(1.05f);
  EXPECT_EQ(soup->CoolingLeft(), 0);
  EXPECT_FALSE(Find("heat")->activeSelf());
}

// Both contacts fall in the same frame, so both coolings count a second later. The offer is judged
// by the count at its own contact: at 0.95 s it is refused, at 1.05 s accepted.
TEST_F(SecondDropLevelsTest, AnOfferWithinTheSecondAfterTheSecondCoolingIsRefused) {
  const struct {
    float after;
    bool passes;
  } cases[] = {{0.0f, false}, {0.5f, false}, {0.95f, false}, {1.05f, true}, {3.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    Open(48);
    auto* soup = Find("soup")->GetComponent<Level52_soup>();
    soup->OnTriggerEnter2D(ColliderOf("cooler"));
    soup->OnTriggerEnter2D(ColliderOf("cooler"));
    Seconds(c.after);
    soup->OnTriggerEnter2D(ColliderOf("timmy"));
    EXPECT_EQ(SpriteOf("timmy"), c.passes ? "s2drop_timmy_smiling" : "s2drop_timmy_angry");
    // This wait also lets pending coolings finish in the refused cases. A refused offer must not
    // turn into a pass once the soup is cool.
    Seconds(1.05f);
    EXPECT_EQ(Correct(), c.passes ? 1 : 0);
  }
}

TEST_F(SecondDropLevelsTest, TheWinningOfferLetsGoOfTheBowlAndItSlidesHome) {
  Open(48);
  Object* bowl = Find("soup");
  const Vec2 home = bowl->Position();
  auto* soup = bowl->GetComponent<Level52_soup>();
  soup->OnTriggerEnter2D(ColliderOf("cooler"));
  soup->OnTriggerEnter2D(ColliderOf("cooler"));
  Seconds(1.1f);
  auto* item = bowl->GetComponent<DraggableItem>();
  // The press puts the item into its dragging state, so that the check below can show the winning
  // offer ending the drag.
  item->OnPointerDown(0);
  item->SetEnabled(false);  // hold it where the test puts it
  bowl->SetPosition(Find("timmy")->Position());
  soup->OnTriggerEnter2D(ColliderOf("timmy"));
  EXPECT_FALSE(item->dragging);
  // 33 frames are enough for the slide, and the bowl must then be within half a unit of the place
  // read before the drag.
  Seconds(0.55f);
  EXPECT_NEAR(bowl->Position().x, home.x, 0.5f);
  EXPECT_NEAR(bowl->Position().y, home.y, 0.5f);
  // Once eaten, nothing more: no second marker from a second offer.
  Seconds(0.6f);
  soup->OnTriggerEnter2D(ColliderOf("timmy"));
  Seconds(1.1f);
  EXPECT_EQ(Correct(), 1);
}

TEST_F(SecondDropLevelsTest, SaltOnTheSoupNeitherCoolsItNorTouchesTheBowl) {
  Open(48);
  auto* soup = Find("soup")->GetComponent<Level52_soup>();
  Find("tuz")->GetComponent<Level52_tuz>()->OnTriggerEnter2D(ColliderOf("soupTop"));
  EXPECT_TRUE(Find("tuzAkan")->activeSelf());
  EXPECT_FALSE(Find("tuz")->activeSelf());
  // 1.5 s outlasts the one-second delay of a cooling, so a count started by the salt would have
  // shown by now.
  Seconds(1.5f);
  EXPECT_EQ(soup->CoolingLeft(), 2);
}

// The second contact comes halfway, at 1.5 s. If it restarted the fade, the black image would last
// until 4.5 s, but it must still be there at 2.95 s and be gone at 3.05 s.
TEST_F(SecondDropLevelsTest, TheDarkRoomClearsOverExactlyThreeSecondsAndASecondContactChangesNothing) {
  Open(52);
  auto* light = Find("light")->GetComponent<Level57>();
  Image* black = Find("black")->GetComponent<Image>();
  light->OnTriggerEnter2D(ColliderOf("lamp"));
  Seconds(1.5f);
  // Halfway through a linear fade the alpha is 1 - 1.5 / 3 = 0.5.
  EXPECT_NEAR(black->color.a, 0.5f, 0.02f);
  light->OnTriggerEnter2D(ColliderOf("lamp"));
  Seconds(1.45f);
  EXPECT_TRUE(Find("black")->activeSelf());
  EXPECT_EQ(Correct(), 0);
  Seconds(0.1f);
  EXPECT_FALSE(Find("black")->activeSelf());
  EXPECT_FALSE(Find("light")->GetComponent<Image>()->enabled());
  Text* meow = Find("texts[0]")->GetComponent<Text>();
  EXPECT_EQ(meow->color, (Color{0, 0, 0, 1}));
  EXPECT_EQ(Correct(), 1);
  // The marker belongs on the cat, not on the lamp or the light that touched.
  const Vec2 cat = Find("cat")->Position();
  EXPECT_NEAR(MarkerAt().x, cat.x, 0.5f);
  EXPECT_NEAR(MarkerAt().y, cat.y, 0.5f);
}

TEST_F(SecondDropLevelsTest, TheBullChargesAtTheRedClothAndPassesWhenItArrives) {
  Open(43);
  Object* red = Find("red");
  Object* bull = Find("bull");
  red->SetPosition({540, 1100});
  Frames(1);
  red->GetComponent<Level45_red>()->OnTriggerEnter2D(ColliderOf("paddock"));
  red->SetPosition({300, 1150});  // a second contact elsewhere does not send the bull on
  red->GetComponent<Level45_red>()->OnTriggerEnter2D(ColliderOf("paddock"));
  Seconds(0.7f);
  EXPECT_EQ(Correct(), 0);
  Seconds(0.1f);
  // It charges at where the cloth is held up in the paddock, a little above its middle...
  EXPECT_NEAR(bull->Position().x, 540, 0.5f);
  EXPECT_NEAR(bull->Position().y, 1130 + Level45_red::lift, 0.5f);
  // ...and the cloth, swept aside, ends beside it rather than on it.
  const Rect b = bull->WorldRect(), r = red->WorldRect();
  EXPECT_TRUE(r.x >= b.x + b.w || r.x + r.w <= b.x)
      << "cloth at " << r.x << ", bull from " << b.x << " to " << b.x + b.w;
  EXPECT_EQ(Correct(), 1);
}

TEST_F(SecondDropLevelsTest, TheBoneReachesTheDogWithoutTheDigAndOnlyTheDogTakesIt) {
  Open(60);
  auto* bone = Find("bone")->GetComponent<Level69_bone>();
  // Touching the bump first must leave the dog as it is. The bump is also still active at the end,
  // which shows that the dog can be fed without it being removed.
  bone->OnTriggerEnter2D(ColliderOf("bump"));
  EXPECT_TRUE(Find("dog")->activeSelf());
  bone->OnTriggerEnter2D(ColliderOf("dog"));
  EXPECT_FALSE(Find("dog")->activeSelf());
  EXPECT_TRUE(Find("dog2")->activeSelf());
  EXPECT_FALSE(Find("kid")->activeSelf());
  EXPECT_TRUE(Find("kidSmile")->activeSelf());
  EXPECT_FALSE(Find("bone")->GetComponent<Image>()->enabled());
  EXPECT_TRUE(Find("bump")->activeSelf());
  Seconds(1.05f);
  EXPECT_EQ(Correct(), 1);
}

TEST_F(SecondDropLevelsTest, ApplesDoNotFinishTheFishingAndTheWormBringsTheFishToTheHook) {
  Open(77);
  for (const char* apple : {"apple1Off", "apple2Off", "apple3Off"})
    Find(apple)->GetComponent<Button>()->OnClickInvoke();
  Seconds(3);
  EXPECT_EQ(Correct(), 0);
  EXPECT_TRUE(Find("apple3On")->activeSelf());
  Find("kurt")->GetComponent<TriggerEmitter>()->OnTriggerEnter2d.Invoke(ColliderOf("oltaOff"));
  const Vec2 hook = Find("oltaOn")->Position();
  Seconds(1.9f);
  EXPECT_EQ(SpriteOf("guy"), "s2drop_guy");
  Seconds(0.15f);
  EXPECT_NEAR(Find("fish")->Position().x, hook.x, 0.5f);
  EXPECT_NEAR(Find("fish")->Position().y, hook.y, 0.5f);
  EXPECT_EQ(SpriteOf("guy"), "s2drop_guy_happy");
  EXPECT_EQ(Correct(), 1);
  EXPECT_NEAR(MarkerAt().x, hook.x, 0.5f);
}

// The levels that count any contact: the scene leaves their dragged object one collider to meet.
TEST_F(SecondDropLevelsTest, TheDraggedObjectOfAnUntaggedLevelCanMeetOnlyItsTarget) {
  const struct {
    int scene;
    const char* dragged;
    const char* target;
  } cases[] = {{43, "red", "paddock"}, {51, "answer", "question"}, {52, "lamp", "light"},
               {64, "i", "babyCry"},   {74, "gift", "kid"},        {77, "kurt", "oltaOff"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Open(c.scene);
    Collider2D& own = ColliderOf(c.dragged);
    std::set<std::string> met;
    engine->ForEachComponent([&](Component& comp) {
      auto* other = dynamic_cast<Collider2D*>(&comp);
      if (!other || other == &own || !other->isActiveAndEnabled()) return;
      // Two plain colliders without bodies never touch; a trigger meets everything.
      if (other->isTrigger || own.isTrigger) met.insert(other->gameObject()->name);
    });
    EXPECT_EQ(met, std::set<std::string>{c.target});
  }
}

}  // namespace
}  // namespace qx::test
