/*
 * Steps an engine through frames of 1/60 s and checks when components get their lifecycle calls
 * and when objects, listeners and timed sequences end. A probe component writes each call, with
 * its tag, to a log that the fixture owns and that the probe reaches through a global pointer.
 * Tests build their objects in code, step frames, and compare the log, weak references or counters
 * with what is expected. The log starts empty for each test, and some tests clear it midway to
 * look at one phase alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace qx {
namespace {

// Null outside a running test, and Note then drops the call.
std::vector<std::string>* gLog = nullptr;

class Probe : public Component {
 public:
  std::string tag = "p";
  void Note(const std::string& what) {
    if (gLog) gLog->push_back(tag + ":" + what);
  }
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog = &log;
    engine.ResetScene();
  }
  // The log is declared after the engine and so is destroyed before it. Clearing the pointer here
  // keeps a probe call made during the engine's destruction from writing to a dead vector.
  void TearDown() override { gLog = nullptr; }
  void Frame() {
    engine.Frame(1.0f / 60);
    engine.input.BeginFrame();
  }
  Engine engine;
  std::vector<std::string> log;
};

TEST_F(LifecycleTest, RunsCreateStartUpdateLateInOrder) {
  Object* o = engine.CreateObject("a");
  o->AddComponent<Probe>();
  Frame();
  Frame();
  // Create, enable and start come once, in the first frame; update and late come once in each of
  // the two.
  std::vector<std::string> want = {"p:create", "p:enable", "p:start", "p:update", "p:late", "p:update", "p:late"};
  EXPECT_EQ(log, want);
}

// Destroy is called between frames, so the object still gets update and late in the next one, and
// only then disable followed by destroy. The weak reference holds until that frame ends, while
// Find skips the object at once.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Object* o = engine.CreateObject("a");
  auto* p = o->AddComponent<Probe>();
  Weak<Object> w(o);
  Frame();
  log.clear();
  engine.Destroy(o);
  EXPECT_TRUE(w);  // still there until the frame ends
  EXPECT_EQ(engine.Find("a"), nullptr) << "a destroyed object is no longer found";
  (void)p;
  Frame();
  EXPECT_FALSE(w);
  std::vector<std::string> want = {"p:update", "p:late", "p:disable", "p:destroy"};
  EXPECT_EQ(log, want);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  Object* o = engine.CreateObject("a");
  Weak<Object> w(o);
  engine.Destroy(o, 0.5f);
  // At 1/60 s a frame, 29 frames are 0.483 s, short of the 0.5 s delay, and 32 frames are 0.533 s.
  // The gap leaves room for rounding around frame 30.
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_TRUE(w);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(w);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedWhenFirstActivated) {
  Object* o = engine.CreateObject("a");
  // Must come before AddComponent, so that the probe is never on an active object before the
  // activation under test.
  o->SetActive(false);
  o->AddComponent<Probe>();
  Frame();
  EXPECT_TRUE(log.empty());
  o->SetActive(true);
  Frame();
  std::vector<std::string> want = {"p:create", "p:enable", "p:start", "p:update", "p:late"};
  EXPECT_EQ(log, want);
  log.clear();
  // No frame is stepped between these calls and the check, so disable and enable must run inside
  // SetActive. Create does not come a second time.
  o->SetActive(false);
  o->SetActive(true);
  want = {"p:disable", "p:enable"};
  EXPECT_EQ(log, want);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdates) {
  Object* o = engine.CreateObject("a");
  auto* p = o->AddComponent<Probe>();
  Frame();
  log.clear();
  // The log holds the disable call alone: the frame that follows adds neither update nor late.
  p->SetEnabled(false);
  Frame();
  std::vector<std::string> want = {"p:disable"};
  EXPECT_EQ(log, want);
}

TEST_F(LifecycleTest, ChildrenOfAnInactiveParentAreInactiveInHierarchy) {
  Object* parent = engine.CreateObject("parent");
  Object* child = engine.CreateObject("child", parent);
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, ListenerOwnedByDestroyedComponentIsSkipped) {
  Event<int> ev;
  Object* a = engine.CreateObject("a");
  Object* b = engine.CreateObject("b");
  auto* pa = a->AddComponent<Probe>();
  auto* pb = b->AddComponent<Probe>();
  std::vector<std::string> calls;
  ev.AddListener(pa, [&](int v) { calls.push_back("a" + std::to_string(v)); });
  ev.AddListener(pb, [&](int v) { calls.push_back("b" + std::to_string(v)); });
  // This listener has no owner, so no object's destruction removes it.
  ev.AddListener([&](int v) { calls.push_back("free" + std::to_string(v)); });
  ev.Invoke(1);
  engine.Destroy(a);
  // Destruction is deferred, so a frame has to pass before the owner is really gone. The later
  // count of 2 shows that its entry no longer counts, besides not being called.
  Frame();
  ev.Invoke(2);
  std::vector<std::string> want = {"a1", "b1", "free1", "b2", "free2"};
  EXPECT_EQ(calls, want);
  EXPECT_EQ(ev.ListenerCount(), 2u);
}

TEST_F(LifecycleTest, SequenceRunsOnScaledTimeAndStopsWithItsOwner) {
  Object* o = engine.CreateObject("a");
  auto* p = o->AddComponent<Probe>();
  int fired = 0;
  p->StartSequence(TimedSequence().Wait(1.0f).Do([&] { ++fired; }));
  // At half speed a frame adds 1/120 s of game time: 61 frames make 0.508 s, under the 1 s wait,
  // and 121 make 1.008 s, just over it.
  engine.time.timeScale = 0.5f;
  for (int i = 0; i < 61; ++i) Frame();
  EXPECT_EQ(fired, 0) << "one real second is half a game second";
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(fired, 1);

  engine.time.timeScale = 1;
  p->StartSequence(TimedSequence().Wait(0.5f).Do([&] { ++fired; }));
  Frame();
  // Switched off and on again after one frame of the wait. The 60 frames that follow are twice the
  // 0.5 s needed, so a sequence that had survived would have fired.
  o->SetActive(false);
  o->SetActive(true);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(fired, 1) << "deactivating the owner stops its sequences";

  p->StartSequence(TimedSequence().Wait(0.5f).Do([&] { ++fired; }));
  // The object lives on to the end of the next frame, but one frame is far less than the 0.5 s
  // wait.
  engine.Destroy(o);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(fired, 1);
}

TEST_F(LifecycleTest, WaitOfThreeSecondsFiresOnTheFrameTheTimeIsUp) {
  Object* o = engine.CreateObject("a");
  auto* p = o->AddComponent<Probe>();
  Frame();
  // If the sequence never fires, -1 makes the difference negative and the check fails.
  long firedAt = -1;
  long startFrame = engine.time.frameCount;
  p->StartSequence(TimedSequence().Wait(3.0f).Do([&] { firedAt = engine.time.frameCount; }));
  for (int i = 0; i < 200; ++i) Frame();
  // 3 s at 60 frames a second is 180 frames exactly, so rounding in the summed frame times must
  // not push the call to frame 181.
  EXPECT_EQ(firedAt - startFrame, 180);
}

TEST_F(LifecycleTest, ObjectKeptAcrossSceneReset) {
  Object* keep = engine.CreateObject("keep");
  engine.DontDestroyOnLoad(*keep);
  Object* gone = engine.CreateObject("gone");
  Weak<Object> wk(keep), wg(gone);
  // Unlike Destroy, the reset needs no frame to take effect: the weak reference to "gone" is empty
  // right after it.
  engine.ResetScene("Next");
  EXPECT_TRUE(wk);
  EXPECT_FALSE(wg);
  EXPECT_EQ(engine.Find("keep"), keep);
}

}  // namespace
}  // namespace qx
