#include "engine/core/canvas.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

struct FitCase {
  int w, h;
  Vec2 topLeft;      // canvas point under the window's top-left corner
  Vec2 centre;       // under the window's centre
  Vec2 bottomRight;  // under the window's bottom-right corner
  PixelRect viewport;
};

TEST(Letterbox, WindowCornersAndCentreMapToCanvasPoints) {
  const FitCase cases[] = {
      {540, 960, {0, 1920}, {540, 960}, {1080, 0}, {0, 0, 540, 960}},
      {1080, 1920, {0, 1920}, {540, 960}, {1080, 0}, {0, 0, 1080, 1920}},
      // Square: bars left and right, the canvas is 562.5 wide.
      {1000, 1000, {-420, 1920}, {540, 960}, {1500, 0}, {219, 0, 562, 1000}},
      // Landscape: a thin portrait strip in the middle.
      {1920, 1080, {-1166.67f, 1920}, {540, 960}, {2246.67f, 0}, {656, 0, 608, 1080}},
      // A single pixel: the whole canvas squeezed into it, still centred.
      {1, 1, {-420, 1920}, {540, 960}, {1500, 0}, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Letterbox box = Letterbox::Fit(c.w, c.h);
    auto near = [](Vec2 got, Vec2 want) {
      EXPECT_NEAR(got.x, want.x, 0.01f);
      EXPECT_NEAR(got.y, want.y, 0.01f);
    };
    near(box.WindowToCanvas({0, 0}), c.topLeft);
    near(box.WindowToCanvas({c.w / 2.0f, c.h / 2.0f}), c.centre);
    near(box.WindowToCanvas({float(c.w), float(c.h)}), c.bottomRight);
    EXPECT_EQ(box.Viewport(), c.viewport);
  }
}

TEST(Letterbox, PointsInTheBarsLandOutsideTheCanvas) {
  Letterbox wide = Letterbox::Fit(1920, 1080);
  Vec2 leftBar = wide.WindowToCanvas({100, 540});
  Vec2 rightBar = wide.WindowToCanvas({1800, 540});
  EXPECT_LT(leftBar.x, 0);
  EXPECT_GT(rightBar.x, kCanvasWidth);
  EXPECT_NEAR(leftBar.y, 960, 0.01f);

  Letterbox tall = Letterbox::Fit(1080, 2400);  // bars above and below
  EXPECT_GT(tall.WindowToCanvas({540, 50}).y, kCanvasHeight);
  EXPECT_LT(tall.WindowToCanvas({540, 2350}).y, 0);
  EXPECT_NEAR(tall.WindowToCanvas({540, 240}).y, kCanvasHeight, 0.01f);
}

TEST(Letterbox, CanvasToWindowUndoesWindowToCanvas) {
  for (auto [w, h] : {std::pair{540, 960}, {1000, 1000}, {1920, 1080}, {333, 777}}) {
    Letterbox box = Letterbox::Fit(w, h);
    for (Vec2 p : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{123.5f, 1700}}) {
      Vec2 back = box.WindowToCanvas(box.CanvasToWindow(p));
      EXPECT_NEAR(back.x, p.x, 0.01f);
      EXPECT_NEAR(back.y, p.y, 0.01f);
    }
  }
}

TEST(Letterbox, EmptyOrNegativeWindowCountsAsOnePixel) {
  Letterbox box = Letterbox::Fit(0, -5);
  EXPECT_EQ(box.windowWidth, 1);
  EXPECT_EQ(box.windowHeight, 1);
  EXPECT_GT(box.scale, 0);
  EXPECT_TRUE(std::isfinite(box.WindowToCanvas({0, 0}).x));
}

}  // namespace
}  // namespace qx
