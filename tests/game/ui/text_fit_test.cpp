// Every text of every scene and template, in English and in Turkish, as its first frame shows it
// and as the renderer sets it: no word broken across lines, the block inside its rect, and (on the
// menus) no picture drawn over its lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/canvas.h"
#include "engine/core/main_thread.h"
#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"
#include "engine/scene/loader.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/core/ad_workers.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

// Splits at spaces and line breaks, and runs of them give no empty words: "a  b\n" becomes "a" and
// "b". Other bytes are kept as they are, so multi-byte UTF-8 letters stay whole.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\r') {
      if (!word.empty()) out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) out.push_back(word);
  return out;
}

// What is wrong with one text as drawn at the canvas's own size ("" when nothing).
std::string Problem(const Text& text) {
  const Object& o = *text.gameObject();
  Rect local = o.LocalRect();
  Vec2 scale = o.LossyScale();
  // The size on the canvas, with all parent scales applied. A mirrored object has a negative
  // scale, hence the absolute values.
  Vec2 box{std::fabs(local.w * scale.x), std::fabs(local.h * scale.y)};
  TextStyle style = Renderer::StyleForText(text, box, std::fabs(scale.y));
  TextLines laid;
  std::string error;
  if (!TextRaster::Lines(text.text, style, laid, error)) return "cannot lay out: " + error;
  std::vector<std::string> drawn;
  // The words are gathered line by line, so a word cut by a line end comes out as two and the list
  // no longer matches that of the source text.
  for (auto& line : laid.lines)
    for (auto& w : Words(line)) drawn.push_back(w);
  std::ostringstream why;
  if (drawn != Words(text.text)) why << "a word is broken across lines; ";
  int widest = 0;
  for (int w : laid.widths) widest = std::max(widest, w);
  // One unit of slack lets a line that just touches the edge pass.
  if (float(widest) > box.x + 1) why << "a line is " << widest << " wide in a rect of " << box.x << "; ";
  // Line height counts only between lines, and the last line adds its font size: three lines of
  // height 40 at size 32 need 2 * 40 + 32 = 112.
  float height = float((laid.metrics.lines - 1) * laid.metrics.lineHeight) + style.size;
  if (height > box.y + 1) why << laid.metrics.lines << " lines need " << height << " in a rect " << box.y << " high; ";
  if (why.str().empty()) return "";
  // Gives the size the style ended up with beside the one the text asked for, which shows how far
  // it was shrunk.
  return why.str() + "size " + std::to_string(int(style.size)) + " of " + std::to_string(text.fontSize);
}

// Where each line of a shown text is drawn (world units): its own width placed by the alignment,
// one font size high around the middle of its line, as the renderer lays it out.
std::vector<Rect> LineRects(const Text& text) {
  std::vector<Rect> out;
  const Object& o = *text.gameObject();
  Rect local = o.LocalRect();
  Vec2 scale = o.LossyScale();
  Vec2 box{std::fabs(local.w * scale.x), std::fabs(local.h * scale.y)};
  TextStyle style = Renderer::StyleForText(text, box, std::fabs(scale.y));
  TextLines laid;
  std::string error;
  if (!TextRaster::Lines(text.text, style, laid, error)) return out;
  const TextMetrics& m = laid.metrics;
  Vec2 at = PlaceTextBlock({float(m.width), float(m.height)}, box, HAlign(text.HorizontalAlign()),
                           VAlign(text.VerticalAlign()));
  Vec2 lowerLeft = o.LocalToWorld().Apply(local.Center()) - box * 0.5f + at;
  float top = lowerLeft.y + float(m.height);
  for (size_t i = 0; i < laid.widths.size(); ++i) {
    float w = float(laid.widths[i]);
    if (w <= 0) continue;
    float free = float(m.width) - w;
    float left = text.HorizontalAlign() == 0 ? 0 : text.HorizontalAlign() == 1 ? free / 2 : free;
    float middle = top - (float(i) + 0.5f) * float(m.lineHeight);
    out.push_back({lowerLeft.x + left, middle - style.size / 2, w, style.size});
  }
  return out;
}

bool Overlaps(const Rect& a, const Rect& b) {
  return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > 1 &&
         std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > 1;
}

// The graphics drawn on the frame, in the renderer's order (parents first, siblings in order).
void DrawOrder(Object& o, std::vector<Graphic*>& out) {
  if (!o.activeSelf() || o.destroyRequested()) return;
  for (auto& comp : o.Components())
    if (Graphic* g = comp->enabled() && comp->Alive() ? comp->AsGraphic() : nullptr; g && g->DrawColor().a > 0.001f)
      out.push_back(g);
  for (auto& ch : o.Children()) DrawOrder(*ch, out);
}

// Every picture (image, badge, button) drawn after a shown text and over one of its lines.
void CheckCovered(Object& root, const std::string& where, std::vector<std::string>& out) {
  std::vector<Graphic*> drawn;
  DrawOrder(root, drawn);
  for (size_t i = 0; i < drawn.size(); ++i) {
    auto* text = dynamic_cast<Text*>(drawn[i]);
    if (!text || text->text.empty()) continue;
    std::vector<Rect> lines = LineRects(*text);
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      if (dynamic_cast<Text*>(drawn[j])) continue;
      Rect over = drawn[j]->gameObject()->WorldRect();
      for (const Rect& line : lines)
        if (Overlaps(line, kCanvasRect) && Overlaps(line, over)) {  // off the canvas nothing is seen
          out.push_back(where + " " + text->gameObject()->Path() + " \"" + text->text + "\": covered by " +
                        drawn[j]->gameObject()->Path());
          break;
        }
    }
  }
}

class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string assets = QX_DEFAULT_ASSET_DIR;
    TextRaster::SetFontPaths({assets + "/fonts/regular.ttf", assets + "/fonts/bold.ttf", assets + "/fonts/emoji.ttf"});
    services.folder = std::filesystem::temp_directory_path().string();
  }

  // Every text under `root`, shown or hidden, checked; problems are added to `out`.
  void Check(Object& root, const std::string& where, std::vector<std::string>& out) {
    for (auto* t : root.GetComponentsInChildren<Text>(true))
      if (!t->text.empty())
        if (auto p = Problem(*t); !p.empty())
          out.push_back(where + " " + t->gameObject()->Path() + " \"" + t->text + "\": " + p);
  }

  std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(std::string(QX_DEFAULT_ASSET_DIR) + "/" + folder))
      if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of loads and of reported problems
    // the same on each machine.
    std::sort(names.begin(), names.end());
    return names;
  }

  TestServices services;
  MemoryPrefStore store;
};

TEST_F(TextFitTest, EveryTextOfEverySceneAndTemplateFitsInBothLanguages) {
  std::vector<std::string> problems;
  int checked = 0;
  for (int lang : {Strings::English, Strings::Turkish}) {
    const std::string tag = lang == Strings::Turkish ? "[tr]" : "[en]";
    store.DeleteAll();
    TestGame game(&store, &services);
    game.UseAssets(QX_DEFAULT_ASSET_DIR);
    Engine& engine = game.engine();
    engine.ResetScene("StartScreen");
    Object* holder = engine.SceneRoot().CreateChildDetached("GameManager");
    auto* gm = holder->AddComponent<GameManager>();
    gm->maxLevel = 78;
    engine.Awaken(*holder);
    ASSERT_EQ(GameManager::instance(game.context()).Get(), gm);
    gm->SetLanguage(lang);
    for (const std::string& scene : Names("scenes")) {
      int number = scene.rfind("Level", 0) == 0 ? std::atoi(scene.c_str() + 5) : 0;
      gm->currentLevel = number;
      if (!engine.LoadSceneNow(scene)) {
        problems.push_back(tag + " " + scene + ": does not load");
        continue;
      }
      engine.Frame(1.0f / 60);  // the first frame fills the texts
      engine.input.BeginFrame();
      if (engine.ActiveSceneName() != scene) continue;
      Check(engine.SceneRoot(), tag + " " + scene, problems);
      if (scene.rfind("Level", 0) != 0) CheckCovered(engine.SceneRoot(), tag + " " + scene, problems);
      ++checked;
    }
    for (const std::string& tpl : Names("templates")) {
      engine.ResetScene("Template");
      if (!engine.Instantiate(TemplateRef{tpl}, nullptr)) continue;
      engine.Frame(1.0f / 60);
      engine.input.BeginFrame();
      Check(engine.SceneRoot(), tag + " template " + tpl, problems);
      CheckCovered(engine.SceneRoot(), tag + " template " + tpl, problems);
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);
  std::string all;
  for (auto& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit:\n" << all;
}

}  // namespace
}  // namespace qx::test
