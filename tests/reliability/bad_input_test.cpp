// Input the game must survive: touches that are not numbers or far off the canvas, windows of any size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/input.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace qx {
namespace {

// Feeds touches, window sizes and string tables that are at or past the edge of what is expected,
// and checks that the results stay usable. The touch tests pair an Input with a LogCapture, so a
// bad position is judged both by the stored touch and by the number of lines logged. The window
// and table tests walk a list of cases and print the failing one.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Collects log lines for as long as it lives. The sink keeps this object's address, so the
// destructor has to remove it before lines is gone.
struct LogCapture {
  LogCapture() {
    Log::SetQuiet(true);
    id = Log::AddSink([this](LogLevel, const std::string& msg) { lines.push_back(msg); });
  }
  ~LogCapture() {
    Log::RemoveSink(id);
    Log::SetQuiet(false);
  }
  int id;
  std::vector<std::string> lines;
};

TEST(TouchNotANumber, IsLoggedWithItsFingerAndKeptOffTheCanvas) {
  for (Vec2 bad : {Vec2{kNaN, kNaN}, Vec2{kInf, 10}, Vec2{10, -kInf}}) {
    // A new capture for each bad position starts the count at zero, which makes one line after the
    // press and two after the move exact.
    LogCapture log;
    Input in;
    in.PointerDown(2, bad);
    ASSERT_EQ(in.touches.size(), 1u);
    EXPECT_TRUE(std::isfinite(in.touches[0].position.x) && std::isfinite(in.touches[0].position.y));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("finger 2 pressed"), std::string::npos) << log.lines[0];
    in.PointerMove(2, bad);
    EXPECT_TRUE(std::isfinite(in.touches[0].position.x));
    EXPECT_EQ(log.lines.size(), 2u);
  }
}

TEST(TouchFarOutside, IsKeptAsIsWithoutALogLine) {
  LogCapture log;
  Input in;
  in.PointerDown(0, {1e30f, -1e30f});
  in.PointerMove(0, {-1e30f, 1e30f});
  EXPECT_EQ(in.touches[0].position.x, -1e30f);
  EXPECT_TRUE(log.lines.empty());
}

// Any window, however small or wide, maps touches to finite canvas points and back.
TEST(WindowOfAnySize, MapsTouchesToFiniteCanvasPoints) {
  struct Case {
    int w, h;
  } cases[] = {{1, 1}, {0, 0}, {-5, 7}, {1920, 1080}, {1080, 1}, {1, 1920}, {100000, 3}};
  for (auto [w, h] : cases) {
    auto box = Letterbox::Fit(w, h);
    for (Vec2 p : {Vec2{0, 0}, Vec2{float(w), float(h)}, Vec2{-1e6f, 1e6f}}) {
      Vec2 c = box.WindowToCanvas(p);
      EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y)) << w << "x" << h;
    }
    // The canvas point {540, 960} has to land in the middle of the window. Sizes below 1 count as
    // 1: for -5 x 7 the expected centre is 0.5, 3.5, give or take 1.
    Vec2 centre = box.CanvasToWindow({540, 960});
    EXPECT_NEAR(centre.x, std::max(1, w) / 2.0f, 1.0f) << w << "x" << h;
    EXPECT_NEAR(centre.y, std::max(1, h) / 2.0f, 1.0f) << w << "x" << h;
  }
}

// One value of the wrong type used to drop the whole table, and every text of the game showed its key.
TEST(StringTableWithAWrongType, KeepsTheOtherTextsAndNamesTheKey) {
  struct Case {
    const char* json;
    size_t kept;
    // Text the error must contain; empty means there must be no error at all. In the second case
    // null and [1] are both wrong, so one is named and the other counted.
    const char* named;
  } cases[] = {
      {R"({"play": 5, "title": "Quandrix"})", 1, "key \"play\": expected a string, got number"},
      {R"({"a": null, "b": [1], "c": "ok"})", 1, "(and 1 more values"},
      {R"({"a": "x", "b": "y"})", 2, ""},
  };
  for (auto& c : cases) {
    std::string error;
    auto table = ParseStringTable(c.json, "strings_en.json", error);
    ASSERT_TRUE(table) << c.json;
    EXPECT_EQ(table->size(), c.kept) << c.json;
    if (*c.named) {
      EXPECT_NE(error.find("strings_en.json"), std::string::npos) << error;
      EXPECT_NE(error.find(c.named), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
  }
  std::string error;
  EXPECT_FALSE(ParseStringTable("[1, 2]", "strings_en.json", error));
  EXPECT_NE(error.find("strings_en.json"), std::string::npos);
}

}  // namespace
}  // namespace qx
