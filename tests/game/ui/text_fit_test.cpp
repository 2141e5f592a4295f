// Every text of every scene and template, in English and in Turkish, as its first frame shows it
// and as the renderer sets it: no word broken across lines, and the block inside its rect.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/main_thread.h"
#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"
#include "engine/scene/loader.h"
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

// Runs on the build's real assets and fonts with silent audio, test services and an in-memory
// store. These are process-wide settings, so TearDown has to undo them for the tests that follow.
class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Get().Init({.silent = true});
    previousRoot = Assets::Root();
    const std::string assets = QX_DEFAULT_ASSET_DIR;
    // The root comes first: the catalog reload reads from it, and the cleared builder cache keeps
    // scenes of an earlier root from being reused.
    Assets::SetRoot(assets);
    AssetCatalog::Get().Reload();
    SceneBuilder::ClearCache();
    TextRaster::SetFontPaths({assets + "/fonts/regular.ttf", assets + "/fonts/bold.ttf", assets + "/fonts/emoji.ttf"});
    services.folder = std::filesystem::temp_directory_path().string();
    // Services and store are members of the fixture and are registered by address, so they must be
    // unregistered before it is destroyed.
    SystemServices::Set(&services);
    PrefStore::Set(&store);
    Strings::Reset();
  }
  void TearDown() override {
    // Workers are joined before the main thread queue is drained, so none can post to it
    // afterwards, and both happen while the services and the store are still registered.
    AdWorkers::Get().CancelAndJoin();
    MainThread::Drain();
    GameManager::instance = {};
    AudioManager::instance = {};
    PrefStore::Set(nullptr);
    SystemServices::Set(nullptr);
    Strings::Reset();
    Assets::SetRoot(previousRoot);
    AssetCatalog::Get().Reload();
    SceneBuilder::ClearCache();
  }

  // Every text under `root`, shown or hidden, checked; problems are added to `out`.
  void Check(Object& root, const std::string& where, std::vector<std::string>& out) {
    // The argument true includes inactive objects, so texts of closed panels are checked too.
    for (auto* t : root.GetComponentsInChildren<Text>(true))
      if (!t->text.empty())
        if (auto p = Problem(*t); !p.empty()) out.push_back(where + " " + t->gameObject()->Path() + " \"" + t->text + "\": " + p);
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
  std::string previousRoot;
};

TEST_F(TextFitTest, EveryTextOfEverySceneAndTemplateFitsInBothLanguages) {
  std::vector<std::string> problems;
  int checked = 0;
  for (int lang : {Strings::English, Strings::Turkish}) {
    const std::string tag = lang == Strings::Turkish ? "[tr]" : "[en]";
    // Each language starts from an empty store and a new engine, so nothing saved in the English
    // pass reaches the Turkish one.
    store.DeleteAll();
    Strings::Reset();
    Engine engine;
    engine.ResetScene("StartScreen");
    // Created detached so that maxLevel is set before Awaken starts the manager.
    Object* holder = engine.SceneRoot().CreateChildDetached("GameManager");
    auto* gm = holder->AddComponent<GameManager>();
    gm->maxLevel = 78;
    engine.Awaken(*holder);
    ASSERT_EQ(GameManager::instance.Get(), gm);
    gm->SetLanguage(lang);
    for (const std::string& scene : Names("scenes")) {
      // Skips the five letters of "Level" and reads the digits: "Level12" gives 12. "Levels" and
      // "LevelRate" have no digits there and give 0.
      int number = scene.rfind("Level", 0) == 0 ? std::atoi(scene.c_str() + 5) : 0;
      gm->currentLevel = number;
      if (!engine.LoadSceneNow(scene)) {
        problems.push_back(tag + " " + scene + ": does not load");
        continue;
      }
      engine.Frame(1.0f / 60);  // the first frame fills the texts
      engine.input.BeginFrame();
      // A scene that moves on to another in its first frame is skipped, since the texts now
      // present are not its own.
      if (engine.ActiveSceneName() != scene) continue;
      Check(engine.SceneRoot(), tag + " " + scene, problems);
      ++checked;
    }
    for (const std::string& tpl : Names("templates")) {
      // Each template gets a fresh scene, so that its texts are checked without those of the
      // template before it.
      engine.ResetScene("Template");
      if (!engine.Instantiate(TemplateRef{tpl}, nullptr)) continue;
      engine.Frame(1.0f / 60);
      engine.input.BeginFrame();
      Check(engine.SceneRoot(), tag + " template " + tpl, problems);
      ++checked;
    }
  }
  // Without this, an empty or misplaced asset folder would pass with nothing checked.
  EXPECT_GT(checked, 20);
  // Problems are collected and printed together, so one run lists every text that does not fit.
  std::string all;
  for (auto& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit:\n" << all;
}

}  // namespace
}  // namespace qx::test
