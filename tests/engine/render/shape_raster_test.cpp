/*
 * Checks RasterizeShape by reading back the alpha and colour of the surface it returns. A
 * parameterised suite compares the summed alpha of each shape with the area geometry gives for it,
 * which catches wrong sizes and poor edge coverage but not misplaced pixels. The single tests
 * after it probe chosen pixels for what a sum cannot show: which way is up, holes, the outline
 * ring and scaling. Shape points count y upwards while surface rows count downwards, so in a
 * picture of height h, row r shows y from h - 1 - r to h - r.
 */
#include "engine/render/shape_raster.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/render_test_util.h"

namespace qx {
namespace {

constexpr double kPi = 3.14159265358979;

ShapeDef Shape(ShapeType type, std::vector<Vec2> points = {}, float radius = 0) {
  ShapeDef s;
  s.type = type;
  s.points = std::move(points);
  s.radius = radius;
  return s;
}

// Shoelace formula: j trails i by one and starts at the last point, so the closing edge is counted
// too. Taking the absolute value makes clockwise and anticlockwise lists equal. For kTriangle only
// the edge from (40, 0) to (20, 30) adds anything, 40 * 30 = 1200, and half of that is 600. It
// holds only for outlines that do not cross themselves.
double PolygonArea(const std::vector<Vec2>& p) {
  double twice = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    twice += double(p[j].x) * p[i].y - double(p[i].x) * p[j].y;
  }
  return std::fabs(twice) / 2;
}

struct AreaCase {
  const char* name;
  ShapeDef shape;
  Vec2 size;
  double area;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of AreaCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class ShapeCoverage : public testing::TestWithParam<AreaCase> {};

TEST_P(ShapeCoverage, CoveredAreaMatchesTheGeometry) {
  const AreaCase& c = GetParam();
  SurfacePtr s = RasterizeShape(c.shape, c.size);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, int(c.size.x));
  EXPECT_EQ(s->h, int(c.size.y));
  // The tolerance is 1% of the expected area: about 32 pixels for the circle of radius 32, whose
  // area is about 3217.
  EXPECT_NEAR(test::CoveredArea(s.get()), c.area, c.area * 0.01) << c.name;
}

const std::vector<Vec2> kTriangle{{0, 0}, {40, 0}, {20, 30}};
// An L made of a 40 x 10 foot and a 10 x 30 upright, 700 in all. Filling its hull instead would
// give far more than the tolerance allows.
const std::vector<Vec2> kL{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}};
const std::vector<Vec2> kStar{{64, 122}, {49.3, 82.2}, {6.9, 80.5},  {40.2, 54.3},  {28.7, 13.5},
                              {64, 37},  {99.3, 13.5}, {87.8, 54.3}, {121.1, 80.5}, {78.7, 82.2}};

// The rounded card loses (4 - pi) * 100, about 86, at its four corners. The pill's radius of 1000
// is cut to half the shorter side, 20, leaving a 40 x 40 middle and two half circles: 1600 + 1257.
// A circle in a wide box takes the shorter side as its diameter, whereas an ellipse fills the
// whole box.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeCoverage,
    testing::Values(AreaCase{"rect", Shape(ShapeType::Rect), {40, 30}, 1200},
                    AreaCase{"rounded", Shape(ShapeType::Rounded, {}, 10), {60, 40}, 2400 - (4 - kPi) * 100},
                    AreaCase{"pill", Shape(ShapeType::Rounded, {}, 1000), {80, 40}, 40 * 40 + kPi * 400},
                    AreaCase{"circle", Shape(ShapeType::Circle), {64, 64}, kPi * 32 * 32},
                    AreaCase{"circle_in_wide_box", Shape(ShapeType::Circle), {80, 40}, kPi * 20 * 20},
                    AreaCase{"ellipse", Shape(ShapeType::Ellipse), {80, 40}, kPi * 40 * 20},
                    AreaCase{"triangle", Shape(ShapeType::Polygon, kTriangle), {40, 30}, PolygonArea(kTriangle)},
                    AreaCase{"concave_l", Shape(ShapeType::Polygon, kL), {40, 40}, PolygonArea(kL)},
                    AreaCase{"concave_star", Shape(ShapeType::Polygon, kStar), {128, 128}, PolygonArea(kStar)}),
    [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST(ShapeRaster, CircleIsSolidInsideClearAtTheCornersAndSoftAtTheEdge) {
  SurfacePtr s = RasterizeShape(Shape(ShapeType::Circle), {64, 64});
  EXPECT_EQ(PixelAt(s.get(), 32, 32).a, 255);
  EXPECT_EQ(PixelAt(s.get(), 20, 40).a, 255);
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {6, 6}}) EXPECT_EQ(PixelAt(s.get(), x, y).a, 0);
  // Along the diagonal the edge crosses pixels at odd positions: some pixel there is part-covered.
  int soft = 0;
  // The edge meets the diagonal at 32 - 32 / sqrt(2), about 9.4, so pixel 9 is the one cut
  // through. The comparison starts at i = 1 because pixel 0 has no neighbour further out.
  for (int i = 0; i < 32; ++i) {
    Uint8 a = PixelAt(s.get(), i, i).a;
    soft += a > 0 && a < 255;
    if (i > 0) {
      EXPECT_GE(a, PixelAt(s.get(), i - 1, i - 1).a) << "coverage grows towards the centre";
    }
  }
  EXPECT_GE(soft, 1);
  EXPECT_EQ(PixelAt(s.get(), 32, 32).r, 255) << "default fill is white, so sprites can be tinted";
}

TEST(ShapeRaster, PolygonPointsAreYUp) {
  // Apex at the top: the top corners are empty and the bottom row is full.
  SurfacePtr s = RasterizeShape(Shape(ShapeType::Polygon, {{0, 0}, {40, 0}, {20, 40}}), {40, 40});
  // Row 1 shows y near 38.5, where the triangle is only about 1.5 wide around x = 20. Row 39 shows
  // y from 0 to 1, where it spans nearly the whole width. If y were not flipped, these four
  // results would swap.
  EXPECT_EQ(PixelAt(s.get(), 1, 1).a, 0);
  EXPECT_EQ(PixelAt(s.get(), 38, 1).a, 0);
  EXPECT_EQ(PixelAt(s.get(), 2, 39).a, 255);
  EXPECT_EQ(PixelAt(s.get(), 37, 39).a, 255);
}

TEST(ShapeRaster, ConcavePolygonLeavesItsNotchEmpty) {
  // A "U": two arms with a notch between them from y = 10 up.
  std::vector<Vec2> u{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
  SurfacePtr s = RasterizeShape(Shape(ShapeType::Polygon, u), {30, 30});
  // Row 5 is y 24 to 25, above the notch floor at 10, so only the arms are filled there. Row 25 is
  // y 4 to 5, below the floor, where the base runs right across.
  EXPECT_EQ(PixelAt(s.get(), 15, 5).a, 0) << "notch";
  EXPECT_EQ(PixelAt(s.get(), 5, 5).a, 255) << "left arm";
  EXPECT_EQ(PixelAt(s.get(), 25, 5).a, 255) << "right arm";
  EXPECT_EQ(PixelAt(s.get(), 15, 25).a, 255) << "base";
}

TEST(ShapeRaster, SelfCrossingPolygonFillsByEvenOdd) {
  // A pentagram drawn as five crossing lines: the points are filled, the middle pentagon is not.
  std::vector<Vec2> pts;
  // Each step turns 144 degrees, two fifths of a circle, so every line skips a corner and crosses
  // others. The first point is at 90 degrees, (50, 98), which lands near the top row. The outline
  // winds twice round the middle: a non-zero rule would fill it, even-odd does not.
  for (int i = 0; i < 5; ++i) {
    double a = kPi / 2 + i * 4 * kPi / 5;
    pts.push_back({float(50 + 48 * std::cos(a)), float(50 + 48 * std::sin(a))});
  }
  SurfacePtr s = RasterizeShape(Shape(ShapeType::Polygon, pts), {100, 100});
  EXPECT_EQ(PixelAt(s.get(), 50, 50).a, 0);
  EXPECT_EQ(PixelAt(s.get(), 50, 10).a, 255) << "top point";
}

TEST(ShapeRaster, OutlineLiesInsideTheEdgeAndFillCoversTheRest) {
  ShapeDef s = Shape(ShapeType::Rect);
  s.fill = {1, 0, 0, 0.5f};
  s.outline = {0, 0, 1, 1};
  s.outlineWidth = 4;
  SurfacePtr img = RasterizeShape(s, {40, 40});
  // A ring 4 wide covers columns 0 to 3, so columns 3 and 4 are the last of the ring and the first
  // of the fill. The fill's red stays 255 although its alpha is 128 (0.5 * 255, rounded up), so
  // colours are not multiplied by alpha.
  SDL_Color ring = PixelAt(img.get(), 3, 20), inside = PixelAt(img.get(), 4, 20), centre = PixelAt(img.get(), 20, 20);
  EXPECT_EQ(ring.b, 255);
  EXPECT_EQ(ring.a, 255);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.b, 0);
  EXPECT_EQ(centre.a, 128) << "a see-through fill stays see-through inside an opaque ring";
}

TEST(ShapeRaster, ScaleDrawsMorePixelsOfTheSameShape) {
  SurfacePtr one = RasterizeShape(Shape(ShapeType::Circle), {32, 32}, 1);
  SurfacePtr two = RasterizeShape(Shape(ShapeType::Circle), {32, 32}, 2);
  EXPECT_EQ(two->w, 64);
  EXPECT_EQ(two->h, 64);
  // Twice the scale means four times the area. The allowance is 1% of the larger circle, 4 * pi *
  // 256, or about 32 pixels.
  EXPECT_NEAR(test::CoveredArea(two.get()), 4 * test::CoveredArea(one.get()), 4 * 0.01 * kPi * 256);
}

TEST(ShapeRaster, OnePixelWhiteSquareIsFullyOpaque) {
  SurfacePtr s = RasterizeShape(Shape(ShapeType::Rect), {1, 1});
  SDL_Color c = PixelAt(s.get(), 0, 0);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.a, 255);
}

}  // namespace
}  // namespace qx
