// What the game sees of pointer and sensor commands, frame by frame.
#include <gtest/gtest.h>

#include "engine/scene/registry.h"
#include "qa_fixture.h"

namespace qx {

// Records what the input looks like in every frame's update.
class QaInputRecorder : public Component {
 public:
  // Holds copies, since the live input goes on changing after the update that recorded it.
  struct Frame {
    std::vector<Touch> touches;
    Vec2 acceleration;
  };
  std::vector<Frame> frames;
  void OnUpdate() override { frames.push_back({GetInput().touches, GetInput().acceleration}); }
};
QX_COMPONENT(QaInputRecorder);

namespace {

class QaPointerTest : public QaFixture {
 protected:
  // Call this before Run. The first call creates the recorder, spends one frame on starting it and
  // then drops what that frame recorded, so frames[0] is the first frame of the script.
  QaInputRecorder& Recorder() {
    if (!recorder_) {
      recorder_ = engine().CreateObject("recorder")->AddComponent<QaInputRecorder>();
      engine().Frame(1.0f / 60.0f);  // its first frame: starts it
      engine().input.BeginFrame();
      recorder_->frames.clear();
    }
    return *recorder_;
  }
  // The phases finger `id` goes through, one letter per frame: B began, M moved, S stationary,
  // E ended, - absent.
  std::string Phases(int id) {
    std::string out;
    for (auto& f : Recorder().frames) {
      // The phase's numeric value picks the letter, so the order of the string must follow the
      // order of the enum. A finger that isn't in the frame's touches leaves the dash.
      char c = '-';
      for (auto& t : f.touches)
        if (t.fingerId == id) c = "BMSEC"[int(t.phase)];
      out += c;
    }
    return out;
  }

 private:
  QaInputRecorder* recorder_ = nullptr;
};

TEST_F(QaPointerTest, TapIsOneFrameDownThenOneFrameUpAtTheCentre) {
  Recorder();
  ASSERT_TRUE(Run("tap okButton")) << runner().error();
  EXPECT_EQ(Phases(0), "BE");
  // The button lies 200 left of the scene's centre at (540, 960), which gives x = 340.
  EXPECT_EQ(Recorder().frames[0].touches[0].position, Vec2(340, 960));
  EXPECT_TRUE(engine().input.touches.empty());
}

TEST_F(QaPointerTest, DragMovesInEvenStepsOverTheGivenTime) {
  Recorder();
  ASSERT_TRUE(Run("drag 100 100 400 100 0.1")) << runner().error();
  // 0.1 s is six frames, so the 300 units are covered in six moves of 50. With the press and the
  // release that makes eight frames.
  EXPECT_EQ(Phases(0), "BMMMMMME");
  auto& f = Recorder().frames;
  ASSERT_EQ(f.size(), 8u);
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(f[i].touches[0].position.x, 100 + 50 * i, 1e-3) << i;
  EXPECT_EQ(f.back().touches[0].position, Vec2(400, 100));
}

TEST_F(QaPointerTest, MoveWithoutTimeStepsByDistanceSoLongDragsStaySmooth) {
  Recorder();
  ASSERT_TRUE(Run("press 0 0\nmove 800 0\nrelease")) << runner().error();
  auto& f = Recorder().frames;
  ASSERT_GE(f.size(), 4u);
  // Looks at the steps between move frames; the small excess over 40 allows for float rounding. At
  // that limit 800 units take about 20 moves instead of one jump.
  for (size_t i = 2; i + 1 < f.size(); ++i)
    EXPECT_LE(f[i].touches[0].position.x - f[i - 1].touches[0].position.x, 40.001f) << i;
  EXPECT_EQ(Phases(0).front(), 'B');
  EXPECT_EQ(Phases(0).back(), 'E');
}

TEST_F(QaPointerTest, TwoFingersHoldTogether) {
  Recorder();
  ASSERT_TRUE(Run("press 0 100 100\npress 1 900 100\nwait 0.05\nrelease 1\nrelease 0")) << runner().error();
  // Each press and release takes a frame, and the wait of 0.05 s takes three. Finger 0 is
  // therefore held for five frames between its first and last, while finger 1 is absent in the
  // first frame and again in the last.
  EXPECT_EQ(Phases(0), "BSSSSSE");
  EXPECT_EQ(Phases(1), "-BSSSE-");
}

TEST_F(QaPointerTest, ShakeIsAJoltOfTheGivenStrengthThenBack) {
  Recorder();
  ASSERT_TRUE(Run("accel 0 -1 0\nshake 3")) << runner().error();
  auto& f = Recorder().frames;
  // All three frames belong to the shake: accel sets its value without spending one. The jolt
  // replaces the earlier reading for two frames instead of adding to it, and the third frame has
  // (0, -1) back.
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].acceleration, Vec2(3, 0));
  EXPECT_EQ(f[1].acceleration, Vec2(3, 0));
  EXPECT_EQ(f[2].acceleration, Vec2(0, -1));
}

}  // namespace
}  // namespace qx
