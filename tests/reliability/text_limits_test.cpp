// Texts that asked the rasteriser for gigabytes: a megabyte question, a font size of 30 000, a
// block taller than any canvas. Each is drawn within the caps, with a warning naming the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/text_raster.h"

namespace qx {
namespace {

struct Warnings {
  std::vector<std::string> lines;
  int id = Log::AddSink([this](LogLevel level, const std::string& m) {
    if (level == LogLevel::Warning) lines.push_back(m);
  });
  ~Warnings() { Log::RemoveSink(id); }
  bool Mentions(const std::string& text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST(TextLimits, OversizedTextsAreDrawnWithinTheCaps) {
  // In the last case the cap of 16384 bytes falls between the two bytes of the first \xC3\xA7, so
  // the cut moves back to 16383 and leaves no half character. The first case is all single bytes
  // and keeps the full 16384.
  struct Case {
    const char* name;
    std::string text;
    float size, wrap;
    const char* warns;
  } cases[] = {
      {"a megabyte question", std::string(1 << 20, 'w'), 60, 1000, "1048576 bytes, cut to the first 16384"},
      {"a huge font size", "Which one is the heaviest?", 30000, 1000, "font size 30000 lowered to 512"},
      {"a block taller than the canvas", std::string(12000, 'i'), 512, 40, "drawn "},
      {"a cut inside a character", std::string(16383, 'a') + "\xC3\xA7\xC3\xA7", 20, 0, "cut to the first 16383"},
  };
  // Quiet mode must not silence the sinks, since the checks below read the warnings through one.
  Log::SetQuiet(true);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh collector for each case, so a warning from an earlier text cannot satisfy a later
    // check.
    Warnings warnings;
    TextStyle style;
    style.size = c.size;
    style.wrapWidth = c.wrap;
    SurfacePtr out;
    TextMetrics m;
    std::string error;
    ASSERT_TRUE(TextRaster::Render(c.text, style, out, error, &m)) << error;
    ASSERT_NE(out, nullptr);
    EXPECT_LE(out->w, kMaxTextBlockSide);
    EXPECT_LE(out->h, kMaxTextBlockSide);
    // The metrics must describe the surface really drawn, after cutting and lowering, not the size
    // the full text asked for.
    EXPECT_EQ(out->w, m.width);
    EXPECT_EQ(out->h, m.height);
    EXPECT_TRUE(warnings.Mentions(c.warns)) << (warnings.lines.empty() ? "no warning" : warnings.lines.back());
  }
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace qx
