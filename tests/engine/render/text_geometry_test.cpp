#include "engine/render/text_geometry.h"

#include <gtest/gtest.h>

#include "engine/render/text_raster.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"

namespace qx {
namespace {

// A text object of `size` centred at (500, 800) with nothing else in the way.
class TextGeometry : public ::testing::Test {
 protected:
  Engine e;
  void SetUp() override { e.ResetScene(); }
  Text* Make(const std::string& s, TextAnchor align, Vec2 size, float scale = 1) {
    Object* o = e.CreateObject("label");
    o->rect.plain = true;
    o->rect.anchoredPosition = {500, 800};
    o->rect.sizeDelta = size;
    o->localScale = {scale, scale};
    Text* t = o->AddComponent<Text>();
    t->text = s;
    t->fontSize = 40;
    t->alignment = align;
    return t;
  }
  static float Width(const std::string& s, float size) {
    TextStyle style;
    style.size = size;
    TextMetrics m;
    std::string error;
    EXPECT_TRUE(TextRaster::Measure(s, style, m, error)) << error;
    return float(m.width);
  }
};

TEST_F(TextGeometry, LastLineEndsWhereItsAlignmentPutsIt) {
  struct Case {
    TextAnchor align;
    const char* text;
    Vec2 size;
    const char* lastLine;  // as the layout breaks it
    float x, y;            // the end as an offset from the rect's centre, before the last line's width
    float widthFactor;     // how much of the last line's width adds to x
    float lineFactor;      // how many line heights add to y
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, "Hi", {600, 300}, "Hi", -300, 150, 1, -0.5f},
      {TextAnchor::MiddleRight, "Hi", {600, 300}, "Hi", 300, 0, 0, 0},
      {TextAnchor::MiddleCenter, "Hi", {600, 300}, "Hi", 0, 0, 0.5f, 0},
      // two lines: the last line's middle is half a line under the centre
      {TextAnchor::MiddleCenter, "aaaa bbbb cc", {220, 300}, "bbbb cc", 0, 0, 0.5f, -0.5f},
      {TextAnchor::LowerLeft, "aaaa bbbb cc", {220, 300}, "bbbb cc", -110, -150, 1, 0.5f},
  };
  for (const Case& c : cases) {
    e.ResetScene();
    Text* t = Make(c.text, c.align, c.size);
    TextLineEnd end;
    ASSERT_TRUE(LastLineEnd(*t, end)) << c.text;
    EXPECT_FLOAT_EQ(end.fontSize, 40) << c.text;
    float w = Width(c.lastLine, end.fontSize);
    EXPECT_NEAR(end.point.x, 500 + c.x + c.widthFactor * w, 1) << c.text << " aligned " << int(c.align);
    EXPECT_NEAR(end.point.y, 800 + c.y + c.lineFactor * end.lineHeight, 1) << c.text << " aligned " << int(c.align);
  }
}

TEST_F(TextGeometry, AScaledObjectDrawsItsTextSmallerAroundTheSameCentre) {
  Text* t = Make("Hi", TextAnchor::MiddleCenter, {600, 300}, 0.5f);
  TextLineEnd end;
  ASSERT_TRUE(LastLineEnd(*t, end));
  EXPECT_FLOAT_EQ(end.fontSize, 20);
  EXPECT_NEAR(end.point.x, 500 + Width("Hi", 20) / 2, 1);
  EXPECT_NEAR(end.point.y, 800, 1);
}

TEST_F(TextGeometry, AnEmptyTextHasNoEnd) {
  Text* t = Make("", TextAnchor::MiddleCenter, {600, 300});
  TextLineEnd end;
  EXPECT_FALSE(LastLineEnd(*t, end));
}

}  // namespace
}  // namespace qx
