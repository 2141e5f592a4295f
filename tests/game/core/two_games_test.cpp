// Two games in one process share nothing: each reaches only its own context, whatever it does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/context.h"
#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "game/core/analytics.h"
#include "game/core/game_manager.h"
#include "game/core/strings.h"
#include "tests/support/test_game.h"

namespace qx::test {
namespace {

// Notes the context its component reaches.
class Reach : public Component {
 public:
  // Stays null until OnStart runs, so a test must run a frame in the component's game before it
  // compares this.
  Context* seen = nullptr;
  void OnStart() override { seen = &context(); }
};

// Builds a manager in a fresh scene of one game and returns it only if that game's own instance is
// this very object. Null therefore means that the manager did not register in that context, and
// callers assert on it before use.
GameManager* ManagerIn(TestGame& game) {
  game.engine().ResetScene("StartScreen");
  Object* o = game.engine().SceneRoot().CreateChildDetached("GameManager");
  auto* gm = o->AddComponent<GameManager>();
  gm->maxLevel = 8;
  game.engine().Awaken(*o);
  return GameManager::instance(game.context()).Get() == gm ? gm : nullptr;
}

TEST(TwoGames, EachComponentReachesTheContextOfItsOwnTree) {
  TestGame a, b;
  auto* inA = a.engine().CreateObject("probe")->AddComponent<Reach>();
  auto* inB = b.engine().CreateObject("probe")->AddComponent<Reach>();
  // Each engine needs its own frame, since one game's frame does not start the other's components.
  a.engine().Frame(1.0f / 60);
  b.engine().Frame(1.0f / 60);
  EXPECT_EQ(inA->seen, &a.context());
  EXPECT_EQ(inB->seen, &b.context());
}

TEST(TwoGames, WhatOneGameDoesLeavesTheOtherAsItWas) {
  TestGame a, b;
  GameManager* gmA = ManagerIn(a);
  GameManager* gmB = ManagerIn(b);
  ASSERT_NE(gmA, nullptr);
  ASSERT_NE(gmB, nullptr);
  EXPECT_NE(gmA, gmB) << "each game keeps its own manager";

  // Read before the first game acts, so the checks need no fixed starting balance. They do rely on
  // both games starting with the same number of coins.
  const int coinsB = gmB->coins();
  // From here each call changes a different kind of state in the first game alone, and the checks
  // below look for each in the second. A leak thus fails at the check for the state that leaked.
  gmA->AddCoins(40);
  Strings::In(a.context()).SetLanguage(Strings::Turkish);
  Analytics::In(a.context()).LogEvent("only_in_a");
  GameManager::shopVisited(a.context()) = true;
  a.context().services().OpenURL("https://example.org/a");
  a.context().random().Seed(7);
  // No frame runs before the checks, so this five-second tween and the posted callback are both
  // still outstanding. If either list were shared, the second game would count it.
  Tweens(a.context()).Value(0.0f, 1.0f, 5.0f, [](float) {});
  a.context().mainThread().Post([] {});

  ASSERT_EQ(Analytics::In(a.context()).Sent().size(), 1u);
  EXPECT_EQ(gmA->coins(), coinsB + 40);
  EXPECT_EQ(gmB->coins(), coinsB);
  // The balance is compared in the store as well as in the manager, because a shared store would
  // hold the first game's coins.
  EXPECT_EQ(b.ownStore().GetInt("coins"), coinsB);
  EXPECT_EQ(Strings::In(b.context()).curLang(), Strings::English);
  EXPECT_TRUE(Analytics::In(b.context()).Sent().empty());
  EXPECT_FALSE(GameManager::shopVisited(b.context()));
  EXPECT_TRUE(b.context().services().openedUrls.empty());
  EXPECT_EQ(Tweens(b.context()).ActiveCount(), 0);
  EXPECT_EQ(b.context().mainThread().Pending(), 0u);

  // The same seed gives the same draws in each, whatever the other drew meanwhile.
  b.context().random().Seed(7);
  // This is the first draw since that game was seeded with 7, and the next line draws once more
  // from it. With one shared generator the second game would then get the third draw and not this
  // first one.
  const int first = a.context().random().Range(0, 1000000);
  a.context().random().Range(0, 1000000);
  EXPECT_EQ(b.context().random().Range(0, 1000000), first);
}

// An asset folder of its own: a scene "Board" made of the template "Piece", which shows `sprite`,
// the only picture the folder's manifest names.
std::filesystem::path FolderOfItsOwn(const std::string& tag, const std::string& sprite) {
  namespace fs = std::filesystem;
  // The tag keeps the two folders apart and the process id keeps parallel test runs apart.
  // Clearing the folder first removes what an aborted run with the same id may have left.
  fs::path dir = fs::temp_directory_path() / ("qx_two_games_" + tag + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  fs::create_directories(dir / "templates");
  // The sprite name is spliced between two raw strings, so "apple" gives {"apple": {}}.
  std::ofstream(dir / "sprites.json") << R"({")" << sprite << R"(": {}})";
  std::ofstream(dir / "templates" / "Piece.json") << R"({"name": "piece", "image": {"sprite": ")" << sprite << R"("}})";
  std::ofstream(dir / "scenes" / "Board.json") << R"({"objects": [{"template": "Piece"}]})";
  return dir;
}

TEST(TwoGames, EachReadsItsOwnAssetFolder) {
  const auto dirA = FolderOfItsOwn("a", "apple"), dirB = FolderOfItsOwn("b", "pear");
  TestGame a, b;
  // The folders are set before any scene is loaded, as the scene, its template and the manifest
  // are all looked up there.
  a.UseAssets(dirA.string());
  b.UseAssets(dirB.string());

  // Each opens its own scene, built from its own template, naming its own pictures.
  ASSERT_TRUE(a.engine().LoadSceneNow("Board"));
  ASSERT_TRUE(b.engine().LoadSceneNow("Board"));
  EXPECT_EQ(a.engine().Find("piece")->GetComponent<Image>()->sprite.name, "apple");
  EXPECT_EQ(b.engine().Find("piece")->GetComponent<Image>()->sprite.name, "pear");
  EXPECT_TRUE(a.context().assets().catalog().HasSprite("apple"));
  EXPECT_FALSE(a.context().assets().catalog().HasSprite("pear"));
  EXPECT_TRUE(b.context().assets().catalog().HasSprite("pear"));

  // Each keeps its own parsed templates: the other forgetting its own leaves them be.
  std::ofstream(dirA / "templates" / "Piece.json") << R"({"name": "piece", "image": {"sprite": "pear"}})";
  // The first game parsed its template while loading the scene, and the file on disk now says
  // "pear". If this call dropped a cache common to both, the next Instantiate would read the
  // changed file and show "pear" instead of "apple".
  b.context().assets().Forget();
  EXPECT_EQ(a.engine().Instantiate(TemplateRef{"Piece"}, nullptr)->GetComponent<Image>()->sprite.name, "apple");
  EXPECT_EQ(b.engine().Instantiate(TemplateRef{"Piece"}, nullptr)->GetComponent<Image>()->sprite.name, "pear");

  // Files still coming to one game hold only that game's scene.
  a.context().assets().arrivals().Expect("scenes/Board.json", 10);
  // A single expected file that has not come is enough to make the scene not ready.
  EXPECT_FALSE(a.context().assets().arrivals().ForScene("Board").ready);
  EXPECT_TRUE(b.context().assets().arrivals().ForScene("Board").ready);
  ASSERT_TRUE(b.engine().LoadScene("Board"));
  b.engine().Frame(1.0f / 60);
  // An empty name after one frame shows that the load was not kept waiting by the file the other
  // game expects.
  EXPECT_EQ(b.engine().WaitingSceneName(), "");

  std::filesystem::remove_all(dirA);
  std::filesystem::remove_all(dirB);
}

TEST(TwoGames, AGameThatEndsTakesItsStateWithIt) {
  // Store and services are lent to both games by pointer, so they are declared first and outlive
  // them. What they hold may pass from run to run; what is kept in the context must not.
  MemoryPrefStore store;
  TestServices services;
  {
    TestGame first(&store, &services);
    GameManager* gm = ManagerIn(first);
    ASSERT_NE(gm, nullptr);
    GameManager::shopVisited(first.context()) = true;
    Analytics::In(first.context()).LogEvent("first_run");
  }
  // Built only after the first game's scope has closed, so whatever is found here would have
  // outlived that game.
  TestGame second(&store, &services);
  EXPECT_EQ(GameManager::instance(second.context()).Get(), nullptr) << "no manager of the first run";
  EXPECT_FALSE(GameManager::shopVisited(second.context()));
  EXPECT_TRUE(Analytics::In(second.context()).Sent().empty());
}

}  // namespace
}  // namespace qx::test
