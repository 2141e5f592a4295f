#include "engine/render/text_raster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/text_layout.h"

namespace qx {
namespace {

// Noto Color Emoji has one bitmap strike; opening it at this size selects it.
constexpr int kEmojiOpenSize = 109;

// Text faces open at this many (face, size) pairs at most: a window resized through every size
// would otherwise keep a face for each size it ever drew at.
constexpr size_t kMaxOpenSizes = 24;

struct OpenFont {
  std::pair<int, int> key;  // (TextFont, pixel size)
  TTF_Font* font;
};

struct FontState {
  bool startedTtf = false;
  bool pathsSet = false;
  FontPaths paths;
  // The text faces' files, read once and shared by every size: no file stays open for them.
  std::map<std::string, std::vector<unsigned char>> files;
  std::list<OpenFont> fonts;                  // most recently used first
  TTF_Font* emoji = nullptr;                  // one strike, one open file
  std::map<std::string, std::string> failed;  // path -> why it did not open; not retried until fonts change
  std::unordered_map<std::string, int> fits;  // best-fit sizes, measured with these fonts
};

FontState& State() {
  // Process-wide, as SDL_ttf is: the font files and faces are the same whichever game draws.
  static FontState s;
  return s;
}

const FontPaths& Paths() {
  FontState& s = State();
  if (!s.pathsSet) {
    s.paths = {Assets::DefaultPath("fonts/regular.ttf"), Assets::DefaultPath("fonts/bold.ttf"),
               Assets::DefaultPath("fonts/emoji.ttf")};
    s.pathsSet = true;
  }
  return s.paths;
}

void CloseFonts() {
  FontState& s = State();
  for (auto& f : s.fonts) TTF_CloseFont(f.font);
  s.fonts.clear();
  s.files.clear();
  if (s.emoji) TTF_CloseFont(s.emoji);
  s.emoji = nullptr;
  s.failed.clear();
  s.fits.clear();
}

// Out of files or memory, or interrupted: the next try may well work, so it is not remembered.
bool Transient(int err) {
  return err == EMFILE || err == ENFILE || err == ENOMEM || err == EINTR || err == EAGAIN || err == ENOBUFS;
}

void NoteFailure(const std::string& path, const std::string& error, int err) {
  if (!Transient(err)) State().failed[path] = error;
}

const std::vector<unsigned char>* FontFile(const std::string& path, std::string& error) {
  FontState& s = State();
  if (auto it = s.files.find(path); it != s.files.end()) return &it->second;
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    const int err = errno;
    error = path + ": cannot open font: " + std::strerror(err);
    NoteFailure(path, error, err);
    return nullptr;
  }
  std::vector<unsigned char> bytes;
  unsigned char chunk[1 << 16];
  size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  const int err = std::ferror(f) ? errno : 0;
  std::fclose(f);
  if (err || bytes.empty()) {
    error = path + ": cannot read font: " + (err ? std::strerror(err) : "empty file");
    NoteFailure(path, error, err);
    return nullptr;
  }
  return &s.files.emplace(path, std::move(bytes)).first->second;
}

TTF_Font* TextFontAt(TextFont face, int size, std::string& error) {
  auto key = std::make_pair(int(face), size);
  FontState& s = State();
  for (auto it = s.fonts.begin(); it != s.fonts.end(); ++it) {
    if (it->key != key) continue;
    s.fonts.splice(s.fonts.begin(), s.fonts, it);
    return it->font;
  }
  const std::string& path = face == TextFont::Bold ? Paths().bold : Paths().regular;
  if (auto it = s.failed.find(path); it != s.failed.end()) {
    error = it->second;
    return nullptr;
  }
  if (!TextRaster::Init(error)) return nullptr;
  const std::vector<unsigned char>* file = FontFile(path, error);
  if (!file) return nullptr;
  TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(file->data(), int(file->size())), 1, size);
  if (!font) {
    error = path + ": cannot open font: " + TTF_GetError();
    NoteFailure(path, error, 0);
    return nullptr;
  }
  // Only one text face is in use at a time (a typesetter opens one), so the oldest can go.
  if (s.fonts.size() >= kMaxOpenSizes) {
    TTF_CloseFont(s.fonts.back().font);
    s.fonts.pop_back();
  }
  s.fonts.push_front({key, font});
  return font;
}

TTF_Font* EmojiFont(std::string& error) {
  FontState& s = State();
  if (s.emoji) return s.emoji;
  const std::string& path = Paths().emoji;
  if (auto it = s.failed.find(path); it != s.failed.end()) {
    error = it->second;
    return nullptr;
  }
  if (!TextRaster::Init(error)) return nullptr;
  // Read through its file as drawn: the strike font is large and only a few of its pictures are used.
  errno = 0;
  s.emoji = TTF_OpenFont(path.c_str(), kEmojiOpenSize);
  if (!s.emoji) {
    const int err = errno;
    error = path + ": cannot open font: " + TTF_GetError();
    NoteFailure(path, error, err);
  }
  return s.emoji;
}

// One text style's fonts and the measures the layout needs.
struct Typesetter {
  TTF_Font* text = nullptr;
  TTF_Font* emoji = nullptr;  // may be missing: then every character is text
  float emojiScale = 1;       // emoji strike -> line height
  GlyphCoverage coverage;

  bool Open(const TextStyle& style, std::string& error) {
    // FitSize rounds the same way, so both mean the same font. A size of 0.3 rounds to 0 and is
    // raised to 1.
    int px = std::max(1, int(std::lround(style.size)));
    text = TextFontAt(style.font, px, error);
    if (!text) return false;
    // This message is dropped on purpose: a missing emoji font does not make the text fail.
    std::string emojiError;
    emoji = EmojiFont(emojiError);
    // A text height of 32 against a strike height of 128 gives 0.25, so an emoji run 136 wide
    // takes 34 pixels.
    if (emoji) emojiScale = float(TTF_FontHeight(text)) / float(TTF_FontHeight(emoji));
    coverage.text = [f = text](char32_t c) { return TTF_GlyphIsProvided32(f, c) != 0; };
    // With no emoji font this answers false for each code point, so no run is marked as emoji and
    // the null font is never used by RunWidth or DrawRun.
    coverage.emoji = [f = emoji](char32_t c) { return f && TTF_GlyphIsProvided32(f, c) != 0; };
    return true;
  }

  int RunWidth(const TextRun& run) const {
    int w = 0, h = 0;
    TTF_SizeUTF8(run.emoji ? emoji : text, run.text.c_str(), &w, &h);
    return run.emoji ? int(std::lround(w * emojiScale)) : w;
  }

  // Adds up run widths that are already rounded, exactly as Render advances x, so the alignment
  // slack matches what is drawn.
  int Width(std::string_view line) const {
    int w = 0;
    for (const TextRun& run : SplitRuns(line, coverage)) w += RunWidth(run);
    return w;
  }

  /// `evenly`: lines of even length as drawn; the fit search needs only the number of lines.
  std::vector<std::string> Lines(const std::string& s, const TextStyle& style, bool evenly = true) const {
    auto measure = [this](std::string_view piece) { return float(Width(piece)); };
    if (evenly) return BreakLinesEvenly(s, style.wrapWidth, measure, style.keepWords);
    return style.keepWords ? BreakLinesAtWords(s, style.wrapWidth, measure) : BreakLines(s, style.wrapWidth, measure);
  }

  // Draws one run at (x, lineTop); returns its width.
  int DrawRun(SDL_Surface* dst, const TextRun& run, Color color, int x, int lineTop) const {
    int width = RunWidth(run);
    if (!run.emoji) {
      // Tweens may overshoot 0..1.
      auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      // The ink is opaque because Render applies the colour's alpha once to the finished block,
      // which fades text and emoji alike.
      SDL_Color ink{byte(color.r), byte(color.g), byte(color.b), 255};
      SurfacePtr glyphs(TTF_RenderUTF8_Blended(text, run.text.c_str(), ink));
      SurfacePtr rgba = glyphs ? ToRgba(glyphs.get()) : nullptr;
      // If the glyphs could not be drawn, the run stays blank but its width is still returned, so
      // later runs keep their place.
      if (rgba) CompositeOver(dst, rgba.get(), x, lineTop);
      return width;
    }
    SurfacePtr strike(TTF_RenderUTF8_Blended(emoji, run.text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!strike) return width;
    SurfacePtr rgba = ToRgba(strike.get());
    if (!rgba) return width;
    SurfacePtr scaled = ResizeRgba(rgba.get(), width, std::max(1, int(std::lround(rgba->h * emojiScale))));
    if (!scaled) return width;
    // Share the text's baseline.
    int y = lineTop + TTF_FontAscent(text) - int(std::lround(TTF_FontAscent(emoji) * emojiScale));
    // An emoji with a greater ascent than the text would rise into the line above. With ascents of
    // 30 and 34, y would be 4 pixels above the line, so it is moved down to the line's top.
    CompositeOver(dst, scaled.get(), x, std::max(lineTop, y));
    return width;
  }
};

// Once per text and reason: a text is measured and drawn again and again.
void WarnOnce(const std::string& text, const std::string& what) {
  // Process-wide, as the rasteriser is: it serves every game and knows none of them.
  static std::set<std::string> warned;
  std::string start = text.substr(0, 40);
  // Once the set passes 1000 entries, no further warnings are logged, which bounds its memory.
  // Texts that share their first 40 bytes and the reason count as one.
  if (warned.size() > 1000 || !warned.insert(what + "\n" + start).second) return;
  Log::Warn("text \"" + start + (text.size() > 40 ? "...\"" : "\"") + ": " + what);
}

// The text and style within the caps; the cut falls on a character boundary.
std::string Bounded(const std::string& text, TextStyle& style) {
  // Lowers the size in the caller's style, which is why the public methods pass a copy.
  if (style.size > kMaxFontSize) {
    WarnOnce(text, "font size " + std::to_string(int(style.size)) + " lowered to " + std::to_string(int(kMaxFontSize)));
    style.size = kMaxFontSize;
  }
  if (text.size() <= kMaxTextBytes) return text;
  // text[cut] is the first byte left out. If a three-byte character starts at 16383, the byte at
  // 16384 is a continuation byte, so the cut moves back to 16383 and the character is dropped
  // whole.
  size_t cut = kMaxTextBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  WarnOnce(text, std::to_string(text.size()) + " bytes, cut to the first " + std::to_string(cut));
  return text.substr(0, cut);
}

// The entry widths[i] belongs to lines[i], and metrics.width is the largest of them.
struct Block {
  std::vector<std::string> lines;
  std::vector<int> widths;
  TextMetrics metrics;
};

Block Layout(const Typesetter& t, const std::string& text, const TextStyle& style, bool evenly = true) {
  Block b;
  if (text.empty()) return b;
  b.lines = t.Lines(text, style, evenly);
  TextMetrics& m = b.metrics;
  m.lineHeight = TTF_FontLineSkip(t.text);
  m.lines = int(b.lines.size());
  m.height = m.lines * m.lineHeight;
  for (auto& line : b.lines) {
    b.widths.push_back(t.Width(line));
    m.width = std::max(m.width, b.widths.back());
  }
  return b;
}

// Alpha is straight, so the colour bytes stay as they are. Values above 1 change nothing and
// negative ones count as 0.
void MultiplyAlpha(SDL_Surface* s, float alpha) {
  if (alpha >= 1) return;
  alpha = std::max(alpha, 0.0f);
  for (int y = 0; y < s->h; ++y) {
    uint8_t* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) row[x * 4 + 3] = uint8_t(row[x * 4 + 3] * alpha + 0.5f);
  }
}

}  // namespace

bool TextRaster::Init(std::string& error) {
  // When other code has already started SDL_ttf, startedTtf stays false and Shutdown leaves it
  // running.
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  State().startedTtf = true;
  return true;
}

void TextRaster::Shutdown() {
  // Fonts have to be closed while SDL_ttf is still running. The paths are kept, so a later call
  // can start everything again.
  CloseFonts();
  if (State().startedTtf) TTF_Quit();
  State().startedTtf = false;
}

void TextRaster::SetFontPaths(const FontPaths& paths) {
  // The defaults must be in place first; otherwise the next Paths() call would overwrite the files
  // chosen here.
  Paths();
  FontState& s = State();
  if (!paths.regular.empty()) s.paths.regular = paths.regular;
  if (!paths.bold.empty()) s.paths.bold = paths.bold;
  if (!paths.emoji.empty()) s.paths.emoji = paths.emoji;
  CloseFonts();
}

bool TextRaster::Measure(const std::string& fullText, const TextStyle& fullStyle, TextMetrics& out,
                         std::string& error) {
  TextStyle style = fullStyle;
  std::string text = Bounded(fullText, style);
  Typesetter t;
  if (!t.Open(style, error)) return false;
  // The caller's metrics are written only once the fonts have opened.
  out = Layout(t, text, style).metrics;
  return true;
}

bool TextRaster::Lines(const std::string& fullText, const TextStyle& fullStyle, TextLines& out, std::string& error) {
  TextStyle style = fullStyle;
  std::string text = Bounded(fullText, style);
  Typesetter t;
  if (!t.Open(style, error)) return false;
  Block b = Layout(t, text, style);
  out.lines = std::move(b.lines);
  out.widths = std::move(b.widths);
  out.metrics = b.metrics;
  return true;
}

namespace {

// Whether the text fits its box at `px` (see FitSize).
bool FitsAt(const std::string& text, TextStyle style, int px, float boxW, float boxH) {
  style.size = float(px);
  Typesetter t;
  std::string error;
  if (!t.Open(style, error)) return true;  // nothing to measure with: the draw reports the font
  const float room = boxW - 2 * kFitMargin * float(px);
  auto measure = [&t](std::string_view piece) { return float(t.Width(piece)); };
  Block b = Layout(t, text, style, false);
  if (style.wrapWidth > 0) {
    if (WidestWord(text, measure) > room) return false;
  } else if (b.metrics.width > room) {
    return false;
  }
  if (boxH > 0 && b.metrics.lines > 0 && float((b.metrics.lines - 1) * b.metrics.lineHeight + px) > boxH) return false;
  return true;
}

}  // namespace

float TextRaster::FitSize(const std::string& fullText, const TextStyle& fullStyle, float boxW, float boxH,
                          float minSize) {
  TextStyle style = fullStyle;
  std::string text = Bounded(fullText, style);
  int px = std::max(1, int(std::lround(style.size)));
  if (text.empty() || boxW <= 0) return float(px);
  // Rounds up so that the result does not fall below the minimum: 10.2 becomes 11. A minimum above
  // the wanted size is lowered to that size.
  int floorPx = std::clamp(int(std::ceil(minSize)), 1, px);
  auto& cache = State().fits;
  // The text goes last because it may contain the separator itself, while the fields before it are
  // plain integers.
  std::string key = std::to_string(int(style.font)) + "|" + std::to_string(px) + "|" + std::to_string(floorPx) + "|" +
                    std::to_string(std::lround(style.wrapWidth)) + "|" + std::to_string(std::lround(boxW)) + "|" +
                    std::to_string(std::lround(boxH)) + "|" + text;
  if (auto it = cache.find(key); it != cache.end()) return float(it->second);
  // Emptying the whole cache bounds its memory; the cost is that sizes are worked out again.
  if (cache.size() > 4096) cache.clear();
  // Starting tooBig at px + 1 makes the halving loop end at once when the full size fits. If 29 is
  // the largest fit below 36, then 36 and 32 fail, 28 fits, 30 fails and 29 fits.
  int size = px, tooBig = px + 1;
  // Large steps down until it fits, then halve the gap to the last size that did not.
  while (size > floorPx && !FitsAt(text, style, size, boxW, boxH)) {
    tooBig = size;
    size = std::max(floorPx, std::min(size - 1, int(size * 0.9f)));
  }
  // Here tooBig is a size that failed, or px + 1, and size is one that fits or the floor, which is
  // accepted untested.
  while (tooBig - size > 1) {
    int mid = (size + tooBig) / 2;
    (FitsAt(text, style, mid, boxW, boxH) ? size : tooBig) = mid;
  }
  cache[key] = size;
  return float(size);
}

bool TextRaster::Render(const std::string& fullText, const TextStyle& fullStyle, SurfacePtr& out, std::string& error,
                        TextMetrics* metrics) {
  // Cleared first, so a failure cannot leave the caller with an earlier picture.
  out.reset();
  TextStyle style = fullStyle;
  std::string text = Bounded(fullText, style);
  Typesetter t;
  if (!t.Open(style, error)) return false;
  Block b = Layout(t, text, style);
  const TextMetrics& m = b.metrics;
  if (metrics) *metrics = m;
  // Text made only of line breaks has height but no width; that counts as success with a null
  // surface.
  if (m.width <= 0 || m.height <= 0) return true;
  if (metrics) {
    // The reported width and height follow the surface actually drawn, while the line count still
    // covers the whole layout.
    metrics->width = std::min(m.width, kMaxTextBlockSide);
    metrics->height = std::min(m.height, kMaxTextBlockSide);
  }
  // Lines past the cap are not drawn.
  int drawnW = std::min(m.width, kMaxTextBlockSide), drawnH = std::min(m.height, kMaxTextBlockSide);
  if (drawnW < m.width || drawnH < m.height)
    WarnOnce(text, "a block of " + std::to_string(m.width) + " x " + std::to_string(m.height) + " pixels, drawn " +
                       std::to_string(drawnW) + " x " + std::to_string(drawnH));
  SurfacePtr block = NewRgbaSurface(drawnW, drawnH);
  if (!block) {
    error = "text block of " + std::to_string(m.width) + "x" + std::to_string(m.height) +
            " pixels: cannot allocate: " + SDL_GetError();
    return false;
  }
  // Stops at the first line that starts below the surface; a line cut by the lower edge is clipped
  // by CompositeOver.
  for (size_t i = 0; i < b.lines.size() && int(i) * m.lineHeight < drawnH; ++i) {
    // Slack is taken from the full layout width, even when the surface is narrower. A line of 60
    // in a block of 100 starts at 20 when centred and at 40 when right-aligned.
    int slack = m.width - b.widths[i];
    int x = style.align == HAlign::Left ? 0 : style.align == HAlign::Center ? slack / 2 : slack;
    int top = int(i) * m.lineHeight;
    for (const TextRun& run : SplitRuns(b.lines[i], t.coverage)) x += t.DrawRun(block.get(), run, style.color, x, top);
  }
  MultiplyAlpha(block.get(), style.color.a);
  out = std::move(block);
  return true;
}

bool TextRaster::RenderEmoji(const std::string& emoji, SurfacePtr& out, std::string& error) {
  out.reset();
  TTF_Font* font = EmojiFont(error);
  if (!font) return false;
  std::u32string cps = DecodeUtf8(emoji);
  // Only the first code point is looked up, so a joined sequence passes when its base is in the
  // font.
  if (cps.empty() || !TTF_GlyphIsProvided32(font, cps[0])) {
    error = "emoji \"" + emoji + "\" is not in the emoji font " + Paths().emoji;
    return false;
  }
  SurfacePtr strike(TTF_RenderUTF8_Blended(font, emoji.c_str(), SDL_Color{255, 255, 255, 255}));
  if (strike) out = ToRgba(strike.get());
  // Covers both a failed strike and a failed conversion, as out is still null after either.
  if (!out) {
    error = "emoji \"" + emoji + "\": cannot draw: " + TTF_GetError();
    return false;
  }
  return true;
}

Vec2 PlaceTextBlock(Vec2 block, Vec2 box, HAlign h, VAlign v) {
  float fx = h == HAlign::Left ? 0 : h == HAlign::Center ? 0.5f : 1;
  // With y pointing up, Top puts all the spare height below the block: a block 30 high in a box of
  // 100 lands at 70, or at 35 for Middle. A block of 130 in the middle starts at -15.
  float fy = v == VAlign::Bottom ? 0 : v == VAlign::Middle ? 0.5f : 1;
  return {(box.x - block.x) * fx, (box.y - block.y) * fy};
}

}  // namespace qx
