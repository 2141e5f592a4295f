/*
 * Writes small JSON scenes, templates and sprite lists into a temporary folder and checks what the
 * scene loader builds from them or why it refuses them. One component with a field of each tested
 * kind is the target: its binding table maps JSON keys to members and methods, and the tests read
 * the members back. Broken scenes go straight to SceneBuilder for their error text, while scene
 * switches and cloning run through an Engine on the same folder. Files have to be written before
 * the load that reads them.
 */
#include "engine/scene/loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace qx {
// Declared outside the unnamed namespace so that the name table below, at global scope, can refer
// to it as qx::Mood. The table lists the names in enumerator order, so "Angry" must load as the
// third value.
enum class Mood { Calm, Happy, Angry };
}
QX_ENUM_NAMES(qx::Mood, "Calm", "Happy", "Angry");

namespace qx {
namespace {

// Carries one member for each kind of value the tests load: plain numbers and text, vector,
// colour, enum, sprite and template names, weak references to an object and to a component, a list
// of references, and an event. Members absent from the JSON keep the defaults given here.
class Holder : public Component {
 public:
  float speed = 1;
  int count = 0;
  bool flag = false;
  std::string label;
  Vec2 where;
  Color tint;
  Mood mood = Mood::Calm;
  SpriteRef picture;
  TemplateRef marker;
  Weak<Object> target;
  Weak<Holder> other;
  std::vector<Weak<Object>> dog;
  Event<> onPoke;
  int poked = 0;
  int lastArg = 0;
  // Poke and PokeWith only record that they were called, which lets a test see that an event read
  // from JSON reached the right component with the right argument.
  void Poke() { ++poked; }
  void PokeWith(int v) { lastArg = v; }
  // The strings are the keys a scene file may use, and error messages repeat them after the type
  // name, as in "Holder.count". A key that is not bound here, such as "sped", makes the load fail.
  static void Bind(Binder& b) {
    b.Field("speed", &Holder::speed)
        .Field("count", &Holder::count)
        .Field("flag", &Holder::flag)
        .Field("label", &Holder::label)
        .Field("where", &Holder::where)
        .Field("tint", &Holder::tint)
        .Field("mood", &Holder::mood)
        .Field("picture", &Holder::picture)
        .Field("marker", &Holder::marker)
        .Field("target", &Holder::target)
        .Field("other", &Holder::other)
        .Field("dog", &Holder::dog)
        .Field("onPoke", &Holder::onPoke)
        .Method("Poke", &Holder::Poke)
        .Method("PokeWith", &Holder::PokeWith);
  }
};
QX_COMPONENT(Holder);

namespace fs = std::filesystem;

// Gives each test a fresh folder with two sprites and one template; the tests add their own scenes
// with Write.
class LoaderTest : public ::testing::Test {
 protected:
  Assets assets;  // the test's own asset folder
  void SetUp() override {
    dir = fs::temp_directory_path() / ("qx_loader_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    Write("sprites.json", R"({"apple": {"emoji": "🍎"}, "white": {"shape": "rect", "size": [4, 4]}})");
    // Sets label and count only. Clones should show "from template" and 3 unless an override says
    // otherwise.
    Write("templates/Marker.json", R"({"name": "Marker", "size": [50, 50],
        "components": [{"type": "Holder", "label": "from template", "count": 3}]})");
    assets.SetRoot(dir.string());
  }
  void TearDown() override { fs::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next load. The folder in `rel` must exist already, as SetUp arranges for scenes and templates.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
  // Builds the scene without an engine. The result is empty when the build succeeds, so an
  // expected failure has to be checked for non-empty text.
  std::string LoadError(const std::string& scene) {
    std::string error;
    auto root = SceneBuilder::BuildScene(assets, scene, error);
    return root ? "" : error;
  }
  fs::path dir;
};

TEST_F(LoaderTest, BindsEveryFieldKindAndResolvesReferences) {
  // "level" comes first but refers to objects further down, so references can only be resolved
  // once the later objects exist. "dog[1]" is an object's literal name, not an index into a list.
  Write("scenes/Good.json", R"({"objects": [
    {"name": "level", "components": [{"type": "Holder", "speed": 2.5, "count": 7, "flag": true, "label": "Türkçe",
      "where": [10, -20], "tint": "#ff000080", "mood": "Angry", "picture": "apple", "marker": "Marker",
      "target": "dog[1]", "other": "Panel/inner", "dog": ["dog[0]", "dog[1]"],
      "onPoke": [{"target": "Panel/inner", "method": "Holder.Poke"}, {"target": "Panel/inner", "method": "PokeWith", "arg": 9}]}]},
    {"name": "dog[0]"}, {"name": "dog[1]"},
    {"name": "Panel", "children": [{"name": "inner", "components": [{"type": "Holder"}]}]}
  ]})");
  Engine engine(assets.Root());
  ASSERT_TRUE(engine.LoadSceneNow("Good"));
  auto* h = engine.Find("level")->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_FLOAT_EQ(h->speed, 2.5f);
  EXPECT_EQ(h->count, 7);
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->label, "Türkçe");
  EXPECT_EQ(h->where, Vec2(10, -20));
  // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, and 128 / 255 is about
  // 0.502.
  EXPECT_NEAR(h->tint.a, 128 / 255.0, 1e-6);
  EXPECT_EQ(h->mood, Mood::Angry);
  EXPECT_EQ(h->picture.name, "apple");
  EXPECT_EQ(h->marker.name, "Marker");
  EXPECT_EQ(h->target.Get(), engine.Find("dog[1]"));
  ASSERT_EQ(h->dog.size(), 2u);
  EXPECT_EQ(h->dog[0].Get()->name, "dog[0]");
  Holder* inner = engine.Find("Panel/inner")->GetComponent<Holder>();
  EXPECT_EQ(h->other.Get(), inner);
  // One Invoke runs both entries: "Holder.Poke" names its component type, "PokeWith" does not, and
  // the 9 comes from the entry's "arg".
  h->onPoke.Invoke();
  EXPECT_EQ(inner->poked, 1);
  EXPECT_EQ(inner->lastArg, 9);
  EXPECT_EQ(engine.ActiveSceneName(), "Good");
}

// An object may carry the scene's own name: a leading "/" reaches it past the root.
TEST_F(LoaderTest, ALeadingSlashAnchorsAReferenceAtTheSceneRoot) {
  // The scene is called "Same" and so is its second object. "/Same" must give that object's
  // Holder, and "/panel/lamp" shows that a longer path can be anchored too, here back to the lamp
  // itself.
  Write("scenes/Same.json", R"({"objects": [
    {"name": "panel", "children": [{"name": "lamp", "components": [{"type": "Holder", "other": "/Same", "target": "/panel/lamp"}]}]},
    {"name": "Same", "components": [{"type": "Holder"}]}
  ]})");
  Engine engine(assets.Root());
  ASSERT_TRUE(engine.LoadSceneNow("Same"));
  auto* lamp = engine.Find("panel/lamp")->GetComponent<Holder>();
  EXPECT_EQ(lamp->other.Get(), engine.Find("Same")->GetComponent<Holder>());
  EXPECT_EQ(lamp->target.Get(), engine.Find("panel/lamp"));
  Write("scenes/Missing.json", R"({"objects": [{"name": "a", "components": [{"type": "Holder", "target": "/a/b"}]}]})");
  EXPECT_NE(LoadError("Missing").find("/a/b"), std::string::npos);
}

// `mustContain` holds up to three pieces of the message; a row with fewer leaves null pointers,
// which the loop skips.
struct BadCase {
  const char* name;
  const char* scene;
  const char* mustContain[3];
};

TEST_F(LoaderTest, BrokenFilesFailWithOneErrorNamingFileObjectAndField) {
  const BadCase cases[] = {
      {"unknown component",
       R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
       {"Bad.json", "\"a\"", "unknown component \"Nope\""}},
      {"unknown field",
       R"({"objects": [{"name": "b", "components": [{"type": "Holder", "sped": 1}]}]})",
       {"\"b\"", "Holder.sped", "unknown field"}},
      {"unknown sprite",
       R"({"objects": [{"name": "c", "components": [{"type": "Holder", "picture": "pear"}]}]})",
       {"\"c\"", "Holder.picture", "unknown sprite \"pear\""}},
      {"unknown object",
       R"({"objects": [{"name": "d", "components": [{"type": "Holder", "target": "ghost"}]}]})",
       {"\"d\"", "Holder.target", "unknown object \"ghost\""}},
      {"wrong type",
       R"({"objects": [{"name": "f", "components": [{"type": "Holder", "count": "three"}]}]})",
       {"\"f\"", "Holder.count", "expected an integer"}},
      {"bad enum",
       R"({"objects": [{"name": "g", "components": [{"type": "Holder", "mood": "Sleepy"}]}]})",
       {"\"g\"", "Holder.mood", "Calm, Happy, Angry"}},
      {"unknown method",
       R"({"objects": [{"name": "h", "components": [{"type": "Holder", "onPoke": [{"method": "Jump"}]}]}]})",
       {"\"h\"", "Holder.onPoke", "no method \"Jump\""}},
      {"unknown object key", R"({"objects": [{"name": "i", "colour": "#fff"}]})", {"\"i\"", "colour", "unknown key"}},
      {"nested child path",
       R"({"objects": [{"name": "j", "children": [{"name": "k", "components": [{"type": "Holder", "flag": 1}]}]}]})",
       {"j/k", "Holder.flag", "expected true or false"}},
      {"syntax error", "{\"objects\": [\n  {\"name\": }\n]}", {"Bad.json", "line 2", "syntax error"}},
  };
  for (auto& c : cases) {
    // The same file name is overwritten for each row, so the loader has to read the text anew on
    // each build.
    Write("scenes/Bad.json", c.scene);
    std::string error = LoadError("Bad");
    ASSERT_FALSE(error.empty()) << c.name;
    for (const char* part : c.mustContain)
      if (part) {
        EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
      }
  }
}

// A missing template is what a clone of it needs: the game loads the scene, logs the reference by
// file, object and field, and the clone later gives nothing; checking the file still refuses it.
TEST_F(LoaderTest, UnknownTemplateIsLoggedInTheGameAndRefusedByTheCheck) {
  Write("scenes/Bad.json", R"({"objects": [{"name": "e", "components": [{"type": "Holder", "marker": "Nope"}]}]})");
  std::vector<std::string> errors;
  int sink = Log::AddSink([&](LogLevel level, const std::string& m) {
    if (level == LogLevel::Error) errors.push_back(m);
  });
  std::string error = LoadError("Bad");
  // The sink writes to a local vector, so it is removed before an assertion can leave the test
  // early. Removing it here also keeps anything CheckFile logs out of the count of one.
  Log::RemoveSink(sink);
  EXPECT_EQ(error, "");
  ASSERT_EQ(errors.size(), 1u);
  for (const char* part : {"Bad.json", "\"e\"", "Holder.marker", "unknown template \"Nope\""})
    EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
  EXPECT_FALSE(SceneBuilder::CheckFile(assets, (dir / "scenes/Bad.json").string(), false, error));
  EXPECT_NE(error.find("unknown template \"Nope\""), std::string::npos) << error;
}

TEST_F(LoaderTest, BrokenSceneLeavesTheCurrentSceneInPlace) {
  Write("scenes/Good.json", R"({"objects": [{"name": "keepme"}]})");
  Write("scenes/Bad.json", R"({"objects": [{"name": "x", "components": [{"type": "Nope"}]}]})");
  Engine engine(assets.Root());
  ASSERT_TRUE(engine.LoadSceneNow("Good"));
  // The count is shared by the whole process, so the test compares the difference instead of an
  // absolute number.
  int errorsBefore = Log::ErrorCount();
  EXPECT_TRUE(engine.LoadScene("Bad"));  // exists, so it is requested...
  engine.Frame(1.0f / 60);               // ...and fails at the switch
  EXPECT_EQ(engine.ActiveSceneName(), "Good");
  EXPECT_NE(engine.Find("keepme"), nullptr);
  EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
  EXPECT_FALSE(engine.LoadScene("Missing"));
  // The path leads back to the existing Good.json, yet it must be refused: a scene is asked for by
  // name, not by a path that climbs out of the folder.
  EXPECT_FALSE(engine.SceneExists("../scenes/Good"));
}

TEST_F(LoaderTest, SceneSwitchHappensAtTheEndOfTheFrameAndNotifiesOnce) {
  Write("scenes/One.json", R"({"objects": [{"name": "first"}]})");
  Write("scenes/Two.json", R"({"objects": [{"name": "second"}]})");
  Engine engine(assets.Root());
  ASSERT_TRUE(engine.LoadSceneNow("One"));
  int notified = 0;
  // Registered after "One" is loaded, so the first load it can hear of is "Two".
  engine.OnNextSceneLoaded([&](const std::string& name) {
    ++notified;
    EXPECT_EQ(name, "Two");
    EXPECT_NE(engine.Find("second"), nullptr) << "the new scene's objects exist already";
  });
  class Switcher : public Component {
   public:
    void OnUpdate() override {
      engine()->LoadScene("Two");
      stillHere = engine()->Find("first") != nullptr;
    }
    bool stillHere = false;
  };
  auto* sw = engine.Find("first")->AddComponent<Switcher>();
  // The switch destroys the component along with its scene, leaving `sw` dangling. The weak handle
  // becomes empty instead, which is how the test sees that the old scene is gone.
  Weak<Switcher> wsw(sw);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(engine.ActiveSceneName(), "Two");
  EXPECT_FALSE(wsw);
  EXPECT_EQ(notified, 1);
  ASSERT_TRUE(engine.LoadSceneNow("One"));
  EXPECT_EQ(notified, 1) << "the notification is one-shot";
}

TEST_F(LoaderTest, TemplatesCloneWithOverridesAndObjectsCloneWithPlacement) {
  // The override is keyed by component type, then field: it replaces count 3 with 5 and leaves the
  // template's label alone. "proto" is inactive to show what a copy of a hidden object inherits.
  Write("scenes/T.json", R"({"objects": [
    {"name": "slot", "template": "Marker", "pos": [100, 0], "override": {"Holder": {"count": 5}}},
    {"name": "proto", "pos": [-300, 200], "active": false, "components": [{"type": "Holder", "label": "proto"}]}
  ]})");
  Engine engine(assets.Root());
  ASSERT_TRUE(engine.LoadSceneNow("T"));
  Object* slot = engine.Find("slot");
  ASSERT_NE(slot, nullptr);
  auto* h = slot->GetComponent<Holder>();
  EXPECT_EQ(h->count, 5);
  EXPECT_EQ(h->label, "from template");
  // A scene's "pos" is an offset from the centre of the canvas: 540 + 100 = 640 on a canvas 1080
  // wide.
  EXPECT_NEAR(slot->Position().x, 640, 1e-3);

  // Here the point is an absolute position, so x stays 10 instead of becoming 550. The count is
  // back to 3 because the override belonged to "slot" alone.
  Object* m = engine.Instantiate(TemplateRef{"Marker"}, Vec2(10, 20), 0, nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->Position().x, 10, 1e-3);
  EXPECT_EQ(m->GetComponent<Holder>()->count, 3);

  Object* proto = engine.Find("proto");
  Object* copy = engine.Instantiate(*proto, Vec2(500, 500), 0, nullptr);
  ASSERT_NE(copy, nullptr);
  // The copy takes over the inactive state and the field values of its source, but its position
  // comes from the call: y is 500, whatever "proto" had.
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->GetComponent<Holder>()->label, "proto");
  EXPECT_NEAR(copy->Position().y, 500, 1e-3);
  // An unknown template gives null rather than an empty object, so callers have to check the
  // result.
  EXPECT_EQ(engine.Instantiate(TemplateRef{"Nope"}, nullptr), nullptr);
}

}  // namespace
}  // namespace qx
