#pragma once
// Text and colour emoji drawn with SDL_ttf into RGBA32 surfaces: the regular and bold text fonts
// (DejaVu, covers Turkish) and the emoji font (Noto Color Emoji). No window is needed.
// Main thread only (SDL_ttf is not thread-safe).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/surface_ops.h"

namespace qx {

enum class TextFont { Regular, Bold };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  TextFont font = TextFont::Regular;
  float size = 32;               // font size in pixels (rounded to whole pixels)
  Color color = Color::White();  // text is drawn in this colour; emoji keep theirs, both take its alpha
  HAlign align = HAlign::Left;   // of each line within the block
  float wrapWidth = 0;           // > 0: lines are wrapped at this width in pixels
  bool keepWords = false;        // wrapping never breaks a word (one too wide stands alone)
  bool operator==(const TextStyle&) const = default;
};

/// The laid-out block: as wide as its widest line, one line height per line.
struct TextMetrics {
  int width = 0, height = 0;
  int lines = 0;
  int lineHeight = 0;
};

/// The lines of a laid-out block and their widths in pixels.
struct TextLines {
  std::vector<std::string> lines;
  std::vector<int> widths;
  TextMetrics metrics;
};

/// Font files; empty fields keep the current file.
struct FontPaths {
  std::string regular, bold, emoji;
};

/// What one text element may ask of the rasteriser: longer texts are cut, larger sizes are
/// lowered, and a block is drawn at most this many pixels a side (each with a logged warning).
inline constexpr size_t kMaxTextBytes = 16 * 1024;
inline constexpr float kMaxFontSize = 512;
inline constexpr int kMaxTextBlockSide = 8192;

/// Best fit keeps this share of the font size free at each side of a box, so a fitted label
/// never touches its button's edges.
inline constexpr float kFitMargin = 0.2f;

class TextRaster {
 public:
  /// Starts SDL_ttf if nobody has. Optional: the first use starts it too.
  static bool Init(std::string& error);
  /// Closes every font; stops SDL_ttf if Init (or a first use) started it.
  static void Shutdown();
  /// Replaces font files (defaults: fonts/{regular,bold,emoji}.ttf in the default asset folder) and
  /// closes the open fonts. The fonts are the process's, as SDL_ttf is, whichever game draws text.
  static void SetFontPaths(const FontPaths& paths);

  /// Lays out `text` without drawing it. False (with the font file named in `error`) when the
  /// font cannot be opened.
  static bool Measure(const std::string& text, const TextStyle& style, TextMetrics& out, std::string& error);
  /// Lays out `text` into lines without drawing it.
  static bool Lines(const std::string& text, const TextStyle& style, TextLines& out, std::string& error);
  /// Best fit: the largest whole-pixel font size from `style.size` down to `minSize` at which
  /// `text` fits a box of `boxWidth` × `boxHeight` pixels: no word (wrapped text) or line (unwrapped)
  /// wider than the box less a small margin, and the block no taller than the box (its last line
  /// counted by the font size). At `minSize` it stops, fitting or not. Results are cached.
  static float FitSize(const std::string& text, const TextStyle& style, float boxWidth, float boxHeight, float minSize);
  /// Lays out and draws `text` ("\n" breaks lines; emoji come from the emoji font, scaled to the
  /// line height). `out` is null when there is nothing to draw (empty text). Without the emoji font,
  /// emoji show as the text font's missing-glyph box.
  static bool Render(const std::string& text, const TextStyle& style, SurfacePtr& out, std::string& error,
                     TextMetrics* metrics = nullptr);
  /// One emoji at the emoji font's strike size (136x128). False when the font is missing or does
  /// not have the emoji.
  static bool RenderEmoji(const std::string& emoji, SurfacePtr& out, std::string& error);
};

/// Where a text block goes inside a box: the block's lower-left corner relative to the box's
/// lower-left corner (y up). A block bigger than the box overflows on the far side of the alignment.
Vec2 PlaceTextBlock(Vec2 block, Vec2 box, HAlign h, VAlign v);

}  // namespace qx
