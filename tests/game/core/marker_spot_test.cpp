// Where a tick steps to: beside what it answers, and off the words of the question when a
// picture beside is the lesser loss (a covered word breaks the sentence; a card corner does not).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/marker_motion.h"

namespace qx::test {
namespace {

float Overlap(const Rect& a, const Rect& b) {
  float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

TEST(MarkerSpot, StaysOffTheQuestionAndOffTheAnswer) {
  const Vec2 canvas{1080, 1920}, size{150, 150};
  // A row of cards (the answer in the middle) with a card under the answer, and the question's
  // box just above the row.
  const Rect answer{415, 1300, 250, 320}, left{145, 1300, 250, 320}, right{685, 1300, 250, 320},
      below{415, 960, 250, 320}, question{40, 1640, 1000, 230};
  struct Case {
    std::string name;
    std::vector<Rect> rects;
    std::vector<bool> texts;
    Rect mustStayOff;
  };
  const std::vector<Case> cases = {
      {"question above the answer",
       {answer, left, right, below, question},
       {false, false, false, false, true},
       question},
      {"the answer itself, nothing else", {answer}, {false}, answer},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneContent content;
    content.rects = c.rects;
    content.texts = c.texts;
    content.controls.assign(c.rects.size(), false);
    content.under = {0};
    const Vec2 at = MarkerSpot(answer.Center(), size, content, canvas);
    const Rect own{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
    EXPECT_EQ(Overlap(own, c.mustStayOff), 0) << "the tick at (" << at.x << ", " << at.y << ")";
    EXPECT_LT(Overlap(own, answer), 0.34f * answer.w * answer.h);
  }
}

TEST(MarkerSpot, PutOnNothingItStaysWhereItWasPut) {
  SceneContent content;
  content.rects = {{0, 0, 100, 100}};
  content.texts = {true};
  content.controls = {false};
  const Vec2 at = MarkerSpot({540, 960}, {150, 150}, content, {1080, 1920});
  EXPECT_EQ(at.x, 540);
  EXPECT_EQ(at.y, 960);
}

TEST(MarkerSpot, BesideAnEntryAtTheScreenEdgeItStaysOnScreen) {
  // A number pad's entry reaching near the right edge, the sum card just above it, the keys just
  // below: the spot beside the entry is the free one, but it must not run off the screen.
  const Vec2 canvas{1080, 1920}, size{240, 240};
  const Rect entry{230, 770, 640, 135};
  SceneContent content;
  content.rects = {entry, {70, 590, 940, 150}, {135, 940, 250, 160}, {415, 940, 250, 160}, {695, 940, 250, 160}};
  content.texts = {true, true, false, false, false};
  content.controls = {false, false, true, true, true};
  content.under = {0};
  const Vec2 at = MarkerSpot(entry.Center(), size, content, canvas);
  const Rect own{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
  EXPECT_GE(own.x, 16) << "the tick at (" << at.x << ", " << at.y << ")";
  EXPECT_LE(own.x + own.w, canvas.x - 16) << "the tick at (" << at.x << ", " << at.y << ")";
  EXPECT_LT(Overlap(own, entry), 0.34f * entry.w * entry.h);
}

}  // namespace
}  // namespace qx::test
