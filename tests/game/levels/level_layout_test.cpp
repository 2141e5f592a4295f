// How the first-series levels look around their puzzle: the title and question in one place, the
// hidden pop-up cards fully off the screen, price badges beside their icons, answer cards that
// keep their colour, and the right marker clear of the picture it answers.
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/auto_destroy_self.h"
#include "tests/game/levels/real_scene_fixture.h"

namespace qx::test {
namespace {

// A card edge that only touches the screen still shows its outline's soft edge.
constexpr Rect kCanvasAndEdge{-8, -8, 1096, 1936};

bool Intersect(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void ForEachActive(Object& o, const std::function<void(Object&)>& f) {
  // An inactive object ends the walk for its whole branch. A parent is visited before its
  // children.
  if (!o.activeInHierarchy()) return;
  f(o);
  for (auto& ch : o.Children()) ForEachActive(*ch, f);
}

// The question text: named "question", or after the field of a level that rewrites it.
bool IsQuestion(const Json& o) {
  const std::string name = o.value("name", "");
  if (name == "question" || name == "questionField" || name == "questionTextField") return true;
  for (auto& c : o.value("components", Json::array()))
    if (c.value("type", "") == "LocalizeMe" && c.value("itemType", "") == "question") return true;
  return false;
}

TEST(LevelLayout, TitleAndQuestionSitAtOneHeightInEveryLevel) {
  for (int n = 0; n < 78; ++n) {
    SCOPED_TRACE("Level" + std::to_string(n));
    Json j =
        Json::parse(std::ifstream(fs::path(QX_DEFAULT_ASSET_DIR) / "scenes" / ("Level" + std::to_string(n) + ".json")));
    for (auto& o : j["objects"]) {
      const std::string name = o.value("name", "");
      if (name == "title") {
        EXPECT_EQ(o["pos"], Json::parse("[0, 690]"));
        EXPECT_EQ(o["size"], Json::parse("[980, 100]"));
      } else if (IsQuestion(o)) {
        EXPECT_EQ(o["pos"], Json::parse("[0, 520]"));
        EXPECT_EQ(o["size"], Json::parse("[1000, 230]"));
      }
    }
  }
}

// A level that rewrites its question names the text after its own field.
TEST(LevelLayout, EveryLevelHasItsQuestionText) {
  for (int n = 0; n < 78; ++n) {
    SCOPED_TRACE("Level" + std::to_string(n));
    Json j =
        Json::parse(std::ifstream(fs::path(QX_DEFAULT_ASSET_DIR) / "scenes" / ("Level" + std::to_string(n) + ".json")));
    int questions = 0;
    for (auto& o : j["objects"]) questions += IsQuestion(o);
    EXPECT_EQ(questions, 1);
  }
}

// Scene objects are drawn in file order: the index of each named top-level object.
std::map<std::string, size_t> DrawOrder(int scene) {
  Json j = Json::parse(
      std::ifstream(fs::path(QX_DEFAULT_ASSET_DIR) / "scenes" / ("Level" + std::to_string(scene) + ".json")));
  std::map<std::string, size_t> at;
  for (size_t i = 0; i < j["objects"].size(); ++i)
    at[j["objects"][i].value("name", j["objects"][i].value("template", ""))] = i;
  return at;
}

TEST(LevelLayout, ApplesFlyUnderTheTextsAndTheBars) {
  auto at = DrawOrder(7);
  EXPECT_LT(at.at("level"), at.at("title"));
  EXPECT_LT(at.at("level"), at.at("questionTextField"));
  EXPECT_LT(at.at("level"), at.at("LevelUI"));
  // The bars hide what passes under them.
  Json bars = Json::parse(std::ifstream(fs::path(QX_DEFAULT_ASSET_DIR) / "sprites" / "panels.json"));
  const std::string fill = bars["panels_bar"]["fill"];
  EXPECT_TRUE(fill.size() == 7 || fill.substr(7) == "ff") << fill;
}

TEST(LevelLayout, TheTruckDrivesBehindTheRockIntoTheTunnel) {
  auto at = DrawOrder(29);
  // The truck is drawn between the two: over the mouth of the tunnel and under the rock.
  EXPECT_LT(at.at("mouth"), at.at("truck"));
  EXPECT_LT(at.at("truck"), at.at("rock"));
}

using LevelLayoutTest = RealSceneTest;

TEST_F(LevelLayoutTest, ClosedPanelsLeaveNoEdgeOnTheScreen) {
  Open(0);
  Frames(5);
  for (const char* panel : {"LevelUI/HintPanel/popUp", "LevelUI/SkipPanel/popUp", "LevelUI/WatchAdPanel/popUp",
                            "LevelUI/GiftPanel/popUp"}) {
    Object* card = Find(panel);
    ASSERT_NE(card, nullptr);
    ForEachActive(*card, [&](Object& o) {
      Rect r = o.WorldRect();
      EXPECT_FALSE(Intersect(r, kCanvasAndEdge))
          << o.Path() << " at " << r.x << ", " << r.y << " size " << r.w << " x " << r.h;
    });
  }
}

TEST_F(LevelLayoutTest, PriceBadgesLeaveTheButtonIconsFree) {
  Open(0);
  for (const char* button : {"hintButton", "skipButton"}) {
    Object* icon = Find("LevelUI/BottomBar/" + std::string(button) + "/icon");
    Object* price = Find("LevelUI/BottomBar/" + std::string(button) + "/price");
    ASSERT_TRUE(icon && price);
    EXPECT_FALSE(Intersect(icon->WorldRect(), price->WorldRect())) << button;
  }
}

TEST_F(LevelLayoutTest, AnswerCardsKeepTheirColourWhenPressedOrAnswered) {
  for (int n : {0, 5, 6, 13, 18}) {
    SCOPED_TRACE("Level" + std::to_string(n));
    Open(n);
    int cards = 0;
    engine->ForEachComponent([&](Component& c) {
      auto* b = dynamic_cast<Button*>(&c);
      auto* img = b ? b->gameObject()->GetComponent<Image>() : nullptr;
      // Cards are recognised by their sprite. Other buttons, and those without an image, are
      // passed over.
      if (!img || img->sprite.name != "lvtap_card") return;
      ++cards;
      // Grey (equal channels, darker than white) or see-through reads as switched off.
      const Color p = b->pressedColor, d = b->disabledColor;
      // Pure white and any tint pass, while 0.8, 0.8, 0.8 or an alpha below 1 fails. The disabled
      // colour is held to more: it must be exactly opaque white.
      EXPECT_TRUE(p.a == 1 && !(p.r == p.g && p.g == p.b && p.r < 1)) << b->gameObject()->name;
      EXPECT_TRUE(d.r == 1 && d.g == 1 && d.b == 1 && d.a == 1) << b->gameObject()->name;
    });
    // Without this, a scene whose cards had another sprite would pass with nothing checked.
    EXPECT_GT(cards, 0);
  }
}

TEST_F(LevelLayoutTest, TheCatLevelDoesNotPrintItsAnswer) {
  Open(14);
  engine->ForEachComponent([&](Component& c) {
    auto* t = dynamic_cast<Text*>(&c);
    if (!t) return;
    // A copy is lowered, so the failure message can still show the text as it stands on the
    // screen.
    std::string lower = t->text;
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(lower.find("curiosity"), std::string::npos) << t->gameObject()->Path() << ": " << t->text;
  });
}

TEST_F(LevelLayoutTest, TheBabysRightMarkerLeavesHerFaceFree) {
  Open(19);
  engine->input.orientation = DeviceOrientation::PortraitUpsideDown;
  Frames(200);
  const Rect face = Find("baby")->WorldRect();
  int markers = 0;
  engine->ForEachComponent([&](Component& c) {
    auto* m = dynamic_cast<AutoDestroySelf*>(&c);
    if (!m || m->Kind() != MarkerKind::correct) return;
    ++markers;
    ForEachActive(*m->gameObject(), [&](Object& o) { EXPECT_FALSE(Intersect(o.WorldRect(), face)) << o.Path(); });
  });
  EXPECT_EQ(markers, 1);
}

}  // namespace
}  // namespace qx::test
