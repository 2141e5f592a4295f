/*
 * Turns a shape definition into RGBA pixels by measuring how far each pixel centre lies from the
 * shape's edge, negative inside. Smooth shapes are measured by formula in SmoothDistance, polygons
 * a row at a time by PolygonRows. RasterizeShape passes the distance through Coverage, for the
 * whole shape and again for the part inside the outline ring, and mixes fill and outline by the
 * results.
 */
#include "engine/render/shape_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qx {
namespace {

// q is relative to the box centre. Outside, the overshoot on both axes gives the distance; inside,
// the nearer side does. With half (10, 5), q (13, 9) gives 5 and q (8, 0) gives -2.
float BoxDistance(Vec2 q, Vec2 half) {
  float dx = std::fabs(q.x) - half.x, dy = std::fabs(q.y) - half.y;
  float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0f);
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  // Clamping keeps the nearest point between a and b; a zero-length edge, from a repeated point,
  // uses a and avoids dividing by zero.
  float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).Length();
}

float EllipseDistance(Vec2 q, Vec2 r) {
  if (r.x == r.y) return q.Length() - r.x;
  Vec2 n{q.x / r.x, q.y / r.y}, m{q.x / (r.x * r.x), q.y / (r.y * r.y)};
  float k0 = n.Length(), k1 = m.Length();
  // At the centre both lengths are 0 and the quotient below would be 0 / 0.
  if (k1 == 0) return -std::min(r.x, r.y);
  return k0 * (k0 - 1) / k1;
}

// Half covered at distance 0, full from -0.5 inwards, nothing from 0.5 outwards.
float Coverage(float distancePx) { return std::clamp(0.5f - distancePx, 0.0f, 1.0f); }

// Signed distance in sprite units from `p` to the edge of a smooth shape (negative inside).
// Exact for rectangles and circles, close for ellipses.
float SmoothDistance(const ShapeDef& shape, Vec2 size, Vec2 p) {
  Vec2 half = size * 0.5f, q = p - half;
  switch (shape.type) {
    case ShapeType::Rect:
      return BoxDistance(q, half);
    case ShapeType::Rounded: {
      float r = std::min(shape.radius, std::min(half.x, half.y));
      // The box is shrunk by r and its distance reduced by r, which rounds the corners without
      // moving the sides.
      return BoxDistance(q, half - Vec2{r, r}) - r;
    }
    case ShapeType::Circle:
      return q.Length() - std::min(half.x, half.y);
    case ShapeType::Ellipse:
      return EllipseDistance(q, half);
    case ShapeType::Polygon:
      break;
  }
  return INFINITY;
}

struct Edge {
  Vec2 a, b;
  float xMin, xMax, yMin, yMax;
};

// Signed pixel distances along one row of a polygon (even-odd inside). Only distances up to
// `margin` matter for the edge ramp and the ring, so only edges that near are measured.
class PolygonRows {
 public:
  PolygonRows(const std::vector<Vec2>& points, float scale, float margin) : margin_(margin) {
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      Vec2 a = points[j] * scale, b = points[i] * scale;
      edges_.push_back({a, b, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)});
    }
  }

  void Row(float y, int width, std::vector<float>& out) {
    crossings_.clear();
    near_.clear();
    for (const Edge& e : edges_) {
      // The half-open test counts a vertex lying on the row once where the outline passes through
      // it, and skips horizontal edges, so the division never meets 0.
      if ((e.a.y > y) != (e.b.y > y)) crossings_.push_back(e.a.x + (y - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y));
      if (y >= e.yMin - margin_ && y <= e.yMax + margin_) near_.push_back(&e);
    }
    std::sort(crossings_.begin(), crossings_.end());
    out.assign(width, margin_);
    size_t next = 0;
    bool inside = false;
    for (int px = 0; px < width; ++px) {
      Vec2 p{px + 0.5f, y};
      // Sorted crossings let one index move right with px; each crossing passed flips the even-odd
      // state.
      for (; next < crossings_.size() && crossings_[next] < p.x; ++next) inside = !inside;
      float best = margin_;
      for (const Edge* e : near_) {
        if (p.x < e->xMin - best || p.x > e->xMax + best) continue;
        best = std::min(best, SegmentDistance(p, e->a, e->b));
      }
      out[px] = inside ? -best : best;
    }
  }

 private:
  float margin_;
  std::vector<Edge> edges_;
  std::vector<float> crossings_;
  std::vector<const Edge*> near_;
};

}  // namespace

SurfacePtr RasterizeShape(const ShapeDef& shape, Vec2 size, float scale) {
  int w = std::max(1, int(std::lround(size.x * scale))), h = std::max(1, int(std::lround(size.y * scale)));
  SurfacePtr surface = NewRgbaSurface(w, h);
  if (!surface) return surface;
  const Color& f = shape.fill;
  const Color& o = shape.outline;
  float ring = shape.outlineWidth > 0 && o.a > 0 ? shape.outlineWidth : 0;
  auto byte = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const uint8_t solid[4] = {byte(f.r), byte(f.g), byte(f.b), byte(f.a)};
  bool polygon = shape.type == ShapeType::Polygon;
  if (polygon && shape.points.size() < 3) return surface;
  // The margin reaches one pixel past the ring: with ring 4 at scale 2 it is 9, so a deep pixel
  // gets -9 and Coverage(-9 + 8) is still 1.
  PolygonRows rows(polygon ? shape.points : std::vector<Vec2>{}, scale, ring * scale + 1);
  std::vector<float> rowDistance;
  for (int py = 0; py < h; ++py) {
    uint8_t* row = static_cast<uint8_t*>(surface->pixels) + size_t(py) * surface->pitch;
    float y = h - py - 0.5f;  // pixel centre, y up
    if (polygon) rows.Row(y, w, rowDistance);
    for (int px = 0; px < w; ++px) {
      float d = polygon ? rowDistance[px] : SmoothDistance(shape, size, Vec2{px + 0.5f, y} / scale) * scale;
      float all = Coverage(d);
      if (all <= 0) continue;
      // The fill covers the inside of the ring; the ring takes the rest of the coverage.
      float inner = ring > 0 ? Coverage(d + ring * scale) : all;
      float ringCov = all - inner;
      uint8_t* px4 = row + px * 4;
      if (inner >= 1) {  // most pixels: plain fill
        std::memcpy(px4, solid, 4);
        continue;
      }
      // Colours are weighted by alpha times coverage and divided by the sum, since the surface
      // holds straight alpha.
      float fa = f.a * inner, oa = o.a * ringCov;
      float a = fa + oa;
      if (a <= 0) continue;
      px4[0] = uint8_t((f.r * fa + o.r * oa) / a * 255.0f + 0.5f);
      px4[1] = uint8_t((f.g * fa + o.g * oa) / a * 255.0f + 0.5f);
      px4[2] = uint8_t((f.b * fa + o.b * oa) / a * 255.0f + 0.5f);
      px4[3] = uint8_t(std::min(a, 1.0f) * 255.0f + 0.5f);
    }
  }
  return surface;
}

}  // namespace qx
