/*
 * Measures angles between vectors in degrees and converts colours to and from hex text.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cstdio>

namespace qx {

float Angle(Vec2 from, Vec2 to) {
  float denominator = std::sqrt((from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y));
  if (denominator < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  float dot = std::clamp((from.x * to.x + from.y * to.y) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * 57.29578f;
}

float SignedAngle(Vec2 from, Vec2 to) {
  float cross = from.x * to.y - from.y * to.x;
  // From (1, 0) to (0, -1) the cross product is -1, so the result is -90.
  return cross < 0 ? -Angle(from, to) : Angle(from, to);
}

static int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

bool ParseColor(const std::string& text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    // i runs 0, 2, 4 and, with alpha, 6: "#ff8000" gives 1, 0.502, 0 and keeps alpha at 1. out
    // stays unchanged if a digit is bad.
    v[i / 2] = float(hi * 16 + lo) / 255.0f;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

std::string FormatColor(Color c) {
  // Clamping keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128, or 80 in hex.
  auto q = [](float f) { return int(std::lround(std::fmin(std::fmax(f, 0.f), 1.f) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", q(c.r), q(c.g), q(c.b), q(c.a));
  return buf;
}

}  // namespace qx
