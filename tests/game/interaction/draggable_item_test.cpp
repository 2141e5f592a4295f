/*
 * Drives draggable pieces with simulated fingers and checks where they end up. A press stores the
 * distance from finger to centre, each move puts the piece at finger plus that offset, and a
 * release raises the end event and may send the piece gliding back. Press, MoveTo and Lift each
 * feed one input and run a frame, so a result can be read right after the call. The fixture's log
 * collects start and end events in order, which shows a missing or doubled event.
 */
#include "game/interaction/draggable_item.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/assets.h"
#include "engine/scene/loader.h"
#include "engine/ui/button.h"
#include "game/core/auto_destroy_self.h"
#include "tests/game/interaction/interaction_fixture.h"

namespace qx::test {
namespace {

using StringList = std::vector<std::string>;

// The expected value is the piece's centre once the finger is at (600, 900).
struct AxisCase {
  DragType type;
  Vec2 expected;
};

class DragAxisTest : public InteractionTest, public ::testing::WithParamInterface<AxisCase> {};

// Pressed 20 px left of and 10 px below the centre at (500, 800), then dragged up and right.
TEST_P(DragAxisTest, KeepsTheGrabOffsetOnTheFollowedAxesOnly) {
  DraggableItem* item = Item("Piece", {500, 800});
  item->dragType = GetParam().type;
  Press(0, {480, 790});
  // The offset is centre minus finger: (500, 800) - (480, 790) = (20, 10). With the finger at
  // (600, 900) both axes give (620, 910); a horizontal drag keeps y at 800 and a vertical one
  // keeps x at 500.
  ExpectNear(item->offset, {20, 10});
  MoveTo(0, {600, 900});
  ExpectNear(item->object().Position(), GetParam().expected);
  // Going further and coming back must give the same place again, so the position follows from the
  // finger and the offset and does not build up errors from move to move.
  MoveTo(0, {650, 950});
  MoveTo(0, {600, 900});
  ExpectNear(item->object().Position(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DragTypes, DragAxisTest,
                         ::testing::Values(AxisCase{DragType::Horizontal, {620, 800}},
                                           AxisCase{DragType::Vertical, {500, 910}},
                                           AxisCase{DragType::Both, {620, 910}}),
                         [](const auto& info) { return std::string(EnumName(info.param.type)); });

using DraggableItemTest = InteractionTest;

TEST_F(DraggableItemTest, PressAndReleaseAreTakenOverWhileOtherEntriesStillRun) {
  DraggableItem* item = Item("Piece", {500, 800});
  StringList entries;
  item->pointerDown.AddListener([&] { entries.push_back("down"); });
  item->pointerUp.AddListener([&] { entries.push_back("up"); });
  item->pointerEnter.AddListener([&] { entries.push_back("enter"); });
  Press(0, {500, 800});
  EXPECT_TRUE(item->dragging);
  Lift(0);
  EXPECT_FALSE(item->dragging);
  EXPECT_EQ(log, (StringList{"start:Piece", "end:Piece"}));
  // Only "enter" arrives. The listeners on pointerDown and pointerUp stay silent because the item
  // takes those two entries over, so code that wants to hear of a drag has to use the item's own
  // drag events.
  EXPECT_EQ(entries, StringList{"enter"});
}

TEST_F(DraggableItemTest, ATopLimitKeepsTheTopEdgeUnderItWhileSidewaysIsFree) {
  DraggableItem* item = Item("Cloud", {500, 800});
  item->topLimit = 1400;
  // The limit holds the top edge while the position is the centre, so the centre stops half a
  // height lower: a piece 100 high stops at 1350 under a limit of 1400.
  float half = item->object().WorldRect().h / 2;
  Press(0, {500, 800});
  MoveTo(0, {700, 1000});
  ExpectNear(item->object().Position(), {700, 1000});  // under the limit it follows the finger
  MoveTo(0, {300, 1800});
  ExpectNear(item->object().Position(), {300, 1400 - half});
  // The clamp leaves the grab offset alone, so the piece is back under the finger as soon as there
  // is room.
  MoveTo(0, {350, 900});
  ExpectNear(item->object().Position(), {350, 900});
}

TEST_F(DraggableItemTest, BodyModeMovesOnlyThroughTheBody) {
  DraggableItem* item = Item("Piece", {500, 800});
  item->useRb2d = true;
  auto* body = item->object().AddComponent<Rigidbody2D>();
  body->bodyType = BodyType::Kinematic;
  // Input is fed by hand here because Press runs a full 1/60 s frame, which could include a
  // physics step. The short frames last a hundredth of a fixed step each, so three of them do not
  // add up to one.
  e.input.PointerDown(0, {500, 800});
  StepNoPhysics();
  // Nobody assigned the body: the item found it on its own object.
  EXPECT_EQ(item->rb.Get(), body);
  e.input.PointerMove(0, {700, 600});
  StepNoPhysics();
  StepNoPhysics();
  ExpectNear(item->object().Position(), {500, 800});  // the transform waits for the physics step
  StepPhysics();
  ExpectNear(item->object().Position(), {700, 600}, 0.5f);
  ExpectNear(body->position(), {700, 600}, 0.5f);
}

TEST_F(DraggableItemTest, BodyModeWithoutABodyMovesNothing) {
  DraggableItem* item = Item("Piece", {500, 800});
  item->useRb2d = true;
  Press(0, {500, 800});
  MoveTo(0, {700, 600});
  // The drag counts as started even so. In body mode the item does not fall back to moving the
  // transform when there is no body.
  EXPECT_TRUE(item->dragging);
  ExpectNear(item->object().Position(), {500, 800});
}

TEST_F(DraggableItemTest, ReleaseWithoutADragStillRaisesDragEnded) {
  DraggableItem* item = Item("Piece", {500, 800});
  // The default arguments stand for a release with no pointer. The end event is raised even though
  // no start came before it, so listeners cannot count on pairs.
  item->OnPointerUp();
  EXPECT_FALSE(item->dragging);
  EXPECT_EQ(log, StringList{"end:Piece"});
}

TEST_F(DraggableItemTest, PressWhileHeldRestartsWithTheNewPointerAndOffset) {
  DraggableItem* item = Item("Piece", {500, 800});
  Press(0, {500, 800});
  Press(1, {450, 850});
  EXPECT_EQ(item->pointerId, 1);
  // The second finger gives a new offset, (500, 800) - (450, 850) = (50, -50), and later moves use
  // it: (300, 300) becomes (350, 250). The first drag is replaced without an end event.
  ExpectNear(item->offset, {50, -50});
  EXPECT_EQ(log, (StringList{"start:Piece", "start:Piece"}));
  MoveTo(1, {300, 300});
  ExpectNear(item->object().Position(), {350, 250});
}

TEST_F(DraggableItemTest, DisabledItemNeitherStartsNorMoves) {
  DraggableItem* item = Item("Piece", {500, 800});
  item->SetEnabled(false);
  Press(0, {500, 800});
  EXPECT_FALSE(item->dragging);
  // A lift after an ignored press raises no end event either; the log at the end of the test holds
  // a single start.
  Lift(0);
  item->SetEnabled(true);
  Press(0, {500, 800});
  ASSERT_TRUE(item->dragging);
  // Switching the item off in mid-drag freezes it where it is, and this too passes without an end
  // event.
  item->SetEnabled(false);
  MoveTo(0, {700, 700});
  MoveTo(0, {750, 750});
  ExpectNear(item->object().Position(), {500, 800});
  EXPECT_EQ(log, StringList{"start:Piece"});
}

TEST_F(DraggableItemTest, FollowsItsOwnFingerAfterAnEarlierFingerLifts) {
  Place("Elsewhere", {100, 100});
  DraggableItem* item = Item("Piece", {500, 800});
  Press(0, {100, 100});
  Press(1, {500, 800});
  ASSERT_EQ(item->pointerId, 1);
  MoveTo(0, {150, 150});
  ExpectNear(item->object().Position(), {500, 800});  // finger 0 is not the one holding it
  Lift(0);
  // With finger 0 gone, finger 1 is the only touch left. The item has to find it by its id and not
  // by its place among the touches.
  MoveTo(1, {600, 700});
  ExpectNear(item->object().Position(), {600, 700});
}

TEST_F(DraggableItemTest, PointerWithoutATouchFollowsFingerZero) {
  DraggableItem* item = Item("Piece", {500, 800});
  Place("Pad", {200, 200});
  Press(0, {200, 200});
  item->OnPointerDown();  // started from code: no pointer of its own
  EXPECT_EQ(item->pointerId, -1);
  // The offset is taken from finger 0 at (200, 200): (500, 800) - (200, 200) = (300, 600). Moving
  // that finger to (250, 300) then gives (550, 900).
  ExpectNear(item->offset, {300, 600});
  MoveTo(0, {250, 300});
  ExpectNear(item->object().Position(), {550, 900});
  Lift(0);
  // With no touch at all the last primary pointer position holds it.
  Step();
  ExpectNear(item->object().Position(), {550, 900});
}

TEST_F(DraggableItemTest, CodeCanStartADragFromAnotherControlsPointerEvent) {
  DraggableItem* item = Item("Piece", {500, 800});
  // The finger must really be down in the input, because the event built below only starts the
  // drag and later positions are read from the touch. The offset is (200, 500), so (310, 320) puts
  // the piece at (510, 820).
  e.input.PointerDown(2, {300, 300});
  const PointerEventData press{.pointerId = 2, .position = {300, 300}};
  item->OnPointerDown(press);
  EXPECT_EQ(item->pointerId, 2);
  MoveTo(2, {310, 320});
  ExpectNear(item->object().Position(), {510, 820});
  item->OnPointerUp(press);
  // Finger 2 is still down, but OnPointerUp has ended the drag, so its moves no longer count.
  MoveTo(2, {400, 400});
  ExpectNear(item->object().Position(), {510, 820});
}

// Adds a temporary asset folder, named by process id, so that a test can write a scene as text and
// have the engine load it.
class DraggableSceneTest : public InteractionTest {
 protected:
  std::filesystem::path dir;

  void SetUp() override {
    InteractionTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("qx_interaction_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    Write("sprites.json", "{}");
    e.context().assets().SetRoot(dir.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Replaces the file if it exists. The stream creates no folders, so a path has to lie in the
  // root or in "scenes", which SetUp makes.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
};

TEST_F(DraggableSceneTest, FieldsAndEventsBindFromTheSceneFile) {
  Write("scenes/T.json", R"({"objects": [
    {"name": "Lamp", "image": {}, "button": {}},
    {"name": "Piece", "pos": [500, 800], "size": [100, 100], "image": {},
     "components": [{"type": "DraggableItem", "dragType": "Vertical",
                     "DragStartedEvent": [{"target": "Lamp", "method": "SetInteractable", "arg": false}]}]}]})");
  ASSERT_TRUE(e.LoadSceneNow("T"));
  auto* item = e.Find("Piece")->GetComponent<DraggableItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->dragType, DragType::Vertical);
  // The start is read back and not taken from "pos", so the check does not depend on how a scene
  // position maps to the canvas.
  Vec2 start = item->object().Position();
  Press(0, start);
  // The press alone has run the event entry from the scene, argument included.
  EXPECT_FALSE(e.Find("Lamp")->GetComponent<Button>()->interactable);
  MoveTo(0, start + Vec2{100, 100});
  ExpectNear(item->object().Position(), start + Vec2{0, 100});
}

TEST_F(DraggableSceneTest, UnknownDragTypeNamesTheFieldAndTheValue) {
  Write("scenes/T.json", R"({"objects": [
    {"name": "Piece", "image": {}, "components": [{"type": "DraggableItem", "dragType": "Diagonal"}]}]})");
  std::string error;
  // A bad enum value fails the whole build instead of falling back to a default. The message must
  // name object, field and value so that the scene's author can find the entry.
  EXPECT_EQ(SceneBuilder::BuildScene(e.context().assets(), "T", error), nullptr);
  EXPECT_NE(error.find("Piece"), std::string::npos) << error;
  EXPECT_NE(error.find("dragType"), std::string::npos) << error;
  EXPECT_NE(error.find("Diagonal"), std::string::npos) << error;
}

// Let go where no finger can take it up again, a piece glides back to where it was picked up;
// anywhere a player can still reach it, or once the level has dealt with the drop, it stays.
Object* Put(Engine& engine, const std::string& name, Vec2 center, Vec2 size) {
  // Does the work of the fixture's Place for the case table below, whose functions get only the
  // piece and so have to reach the engine through it.
  Object* o = engine.CreateObject(name);
  o->rect.plain = true;
  o->rect.sizeDelta = size;
  o->SetPosition(center);
  return o;
}

struct ReleaseCase {
  const char* name;
  Vec2 dropAt;
  bool comesBack;
  // Runs once the piece exists and before it is pressed; an empty function means the case needs
  // nothing more.
  std::function<void(DraggableItem&)> setUp = {};
};

class DropRescueTest : public InteractionTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(DropRescueTest, APieceThatCouldNotBeTakenUpAgainGlidesBackToWhereItWasPickedUp) {
  const Vec2 start{500, 800};
  DraggableItem* item = Item("Piece", start);
  if (GetParam().setUp) GetParam().setUp(*item);
  Press(0, start);
  // The piece is held at its centre, so it goes exactly where the finger goes. Ten equal moves
  // lead to the drop point: for (-200, 800) each one is 70 units to the left.
  for (int i = 1; i <= 10; ++i) MoveTo(0, start + (GetParam().dropAt - start) * (i / 10.0f));
  Lift(0);
  // Sixty frames make one second, enough for a glide to finish and for a piece that should stay to
  // prove it.
  for (int i = 0; i < 60; ++i) Step();
  Vec2 want = GetParam().comesBack ? start : GetParam().dropAt;
  ExpectNear(item->object().Position(), want, 0.5f);
}

// Three cases drop at the same point, (-200, 800), and only the first comes back. What differs is
// the setup: a listener that disables the item on release, or a marker object in the scene, keeps
// the piece where it was dropped.
const ReleaseCase kReleaseCases[] = {
    {"OnOpenCanvas", {300, 1200}, false},
    {"OffTheLeft", {-200, 800}, true},
    {"OffTheTop", {500, 2100}, true},
    {"JustInsideTheRightEdge", {1060, 800}, false},
    {"UnderABar",
     {500, 1850},
     true,
     [](DraggableItem& piece) {
       // Created after the piece, the bar lies on top of it. It spans y 1700 to 1920 and so hides
       // the piece, which reaches from 1800 to 1900, from every touch.
       Put(*piece.engine(), "Bar", {540, 1810}, {1080, 220})->AddComponent<Image>();
     }},
    {"UnderAPictureThatTakesNoTouch",
     {500, 1850},
     false,
     [](DraggableItem& piece) {
       // Same place and size as the bar, but touches pass through it to the piece below.
       Put(*piece.engine(), "Cloud", {540, 1810}, {1080, 220})->AddComponent<Image>()->raycastTarget = false;
     }},
    {"UnderAnotherPiece",
     {800, 1200},
     false,
     [](DraggableItem& piece) {
       // The lid covers the piece exactly, yet it can be dragged away itself, so the piece
       // underneath still counts as reachable.
       Object* lid = Put(*piece.engine(), "Lid", {800, 1200}, {100, 100});
       lid->AddComponent<Image>();
       lid->AddComponent<DraggableItem>();
     }},
    {"LevelSwitchesItOff",
     {-200, 800},
     false,
     [](DraggableItem& item) { item.DragEndedEvent.AddListener([&item] { item.SetEnabled(false); }); }},
    {"LevelAnsweredRight",
     {-200, 800},
     false,
     [](DraggableItem& piece) {
       // The ten seconds outlast the one second the test waits, so the marker is still there while
       // the piece might glide.
       Put(*piece.engine(), "CorrectMarker", {540, 960}, {100, 100})->AddComponent<AutoDestroySelf>()->afterSeconds =
           10;
     }},
};

// The case names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Releases, DropRescueTest, ::testing::ValuesIn(kReleaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DraggableItemTest, APieceTheLevelMovesOnReleaseIsLeftWhereTheLevelPutIt) {
  DraggableItem* item = Item("Piece", {500, 800});
  // This spot is outside the canvas as well, so a rescue that looked only at the place would send
  // the piece back. A move made inside the end event has to win over the glide.
  item->DragEndedEvent.AddListener([item] { item->object().SetPosition({-300, 300}); });
  Press(0, {500, 800});
  MoveTo(0, {-200, 800});
  Lift(0);
  for (int i = 0; i < 60; ++i) Step();
  ExpectNear(item->object().Position(), {-300, 300});
}

TEST_F(DraggableItemTest, APressDuringTheGlideTakesThePieceWhereItIs) {
  DraggableItem* item = Item("Piece", {500, 800});
  Press(0, {500, 800});
  MoveTo(0, {500, 2100});
  Lift(0);
  // A quarter of a second in, the glide is still under way.
  for (int i = 0; i < 15; ++i) Step();
  EXPECT_TRUE(item->returning());
  Vec2 mid = item->object().Position();
  // The press below can take the piece only if it is already back inside the canvas.
  ASSERT_LT(mid.y, 1920);
  Press(0, mid);
  MoveTo(0, mid + Vec2{50, 0});
  // One more frame without a move: a glide that had not been cancelled would now pull the piece
  // towards its start.
  Step();
  ExpectNear(item->object().Position(), mid + Vec2{50, 0}, 0.5f);
}

}  // namespace
}  // namespace qx::test
