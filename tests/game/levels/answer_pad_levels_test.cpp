// The lit grid, the letter pads, the matchsticks and the countdown keys: their checks as rules,
// and the levels played on their real scenes by clicking their buttons.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/auto_destroy_self.h"
#include "game/levels/level53.h"
#include "game/levels/level54.h"
#include "game/levels/level68.h"
#include "game/levels/level80_new.h"
#include "game/levels/level82.h"
#include "tests/game/levels/real_scene_fixture.h"

namespace qx::test {
namespace {

// The vector starts dark and the listed cells are switched on, so a repeated index is harmless.
// Indices are not checked and must lie below size. An empty list gives an all-dark grid.
std::vector<bool> Lit(std::initializer_list<int> cells, int size) {
  std::vector<bool> on(size, false);
  for (int c : cells) on[c] = true;
  return on;
}

// --- the grid's rule

TEST(Level53Rule, TheUsualAnswerPassesAndAnEmptyGridFails) {
  // Read five cells to a row, these fourteen lit cells give rows of 2, 4, 2, 3, 3 and columns of
  // 3, 4, 4, 1, 2. The two failing grids in the next test keep one of these lists and break the
  // other.
  EXPECT_TRUE(Level53::CountsMatch(Lit({1, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21, 22}, 25)));
  EXPECT_FALSE(Level53::CountsMatch(Lit({}, 25)));
}

TEST(Level53Rule, RowsAloneOrColumnsAloneAreNotEnough) {
  // every row holds its count, the columns 5, 5, 3, 1, 0 do not
  EXPECT_FALSE(Level53::CountsMatch(Lit({0, 1, 5, 6, 7, 8, 10, 11, 15, 16, 17, 20, 21, 22}, 25)));
  // every column holds its count, the rows 5, 4, 3, 2, 0 do not
  EXPECT_FALSE(Level53::CountsMatch(Lit({0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 16, 17}, 25)));
}

TEST(Level53Rule, ExactlyOneHundredFortyEightGridsOfAllTwoToTheTwentyFiveFitTheCounts) {
  // Gray-code walk: one cell changes per step, so the whole space costs one flip per grid.
  std::vector<bool> on(25, false);
  // The all-dark grid is judged here because the walk starts at step 1. The bool adds 0 or 1 to
  // the tally.
  int passing = Level53::CountsMatch(on);
  for (uint32_t step = 1; step < (1u << 25); ++step) {
    // The number of trailing zero bits picks the cell: steps 1, 2, 3, 4 flip cells 0, 1, 0, 2.
    // Since step stays below 2^25, the result is at most 24 and never leaves the grid.
    int cell = std::countr_zero(step);
    on[cell] = !on[cell];
    passing += Level53::CountsMatch(on);
  }
  EXPECT_EQ(passing, 148);
}

TEST(Level53Rule, AGridOfAnotherSizeNeverPasses) {
  std::vector<bool> on = Lit({1, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21, 22}, 25);
  // The first 25 cells still hold a right answer, so only the extra dark cell can make this grid
  // fail.
  on.push_back(false);
  EXPECT_FALSE(Level53::CountsMatch(on));
  EXPECT_FALSE(Level53::CountsMatch({}));
}

// --- the matchsticks' rule

TEST(Level80NewRule, OnlyOneOfAllShownAndHiddenSticksMatchesAndItTakesSix) {
  int matches = 0;
  for (uint32_t shownBits = 0; shownBits < (1u << 15); ++shownBits) {
    std::vector<bool> shown(15);
    // The shift binds tighter than the mask, so stick i is shown when bit i is set. Value 5, for
    // example, shows sticks 0 and 2.
    for (int i = 0; i < 15; ++i) shown[i] = shownBits >> i & 1;
    if (!Level80_new::MatchesPattern(shown)) continue;
    ++matches;
    // A match shows nine sticks, so takes must be 6. The missing ones are 1, 2, 4, 9, 10 and 11,
    // the same six the scene test removes.
    EXPECT_EQ(std::popcount(shownBits), 15 - Level80_new::takes);
    EXPECT_EQ(shown, Lit({0, 3, 5, 6, 7, 8, 12, 13, 14}, 15));
  }
  EXPECT_EQ(matches, 1);
  EXPECT_FALSE(Level80_new::MatchesPattern(std::vector<bool>(14, true)));
}

// --- on the real scenes

class AnswerPadLevelsTest : public RealSceneTest {
 protected:
  /// Clicks like a tap: only a shown, interactable button.
  void Tap(const std::string& name) {
    Object* o = Find(name);
    // A missing or hidden object ends the tap silently and without running a frame, so a misspelt
    // name shows up only in a later expectation.
    if (!o || !o->activeInHierarchy()) return;
    // The click handler is called directly, so this check must stand in for the button's lock. A
    // locked button gets no click, but the frame below still runs.
    if (auto* b = o->GetComponent<Button>(); b && b->IsInteractable()) b->OnClickInvoke();
    Frames(1);
  }
  void TapAll(const std::string& field, const std::vector<int>& indices) {
    // Taps go out in list order with a frame after each one that finds a shown object. A repeated
    // index is tapped again, which the toggle and repeat tests depend on.
    for (int i : indices) Tap(field + "[" + std::to_string(i) + "]");
  }
  template <class T>
  T* Level() {
    // Yields null when the scene has no object named level, and callers use the result unchecked.
    Object* o = Find("level");
    return o ? o->GetComponent<T>() : nullptr;
  }
  std::string Typed() { return Find("inputField")->GetComponent<Text>()->text; }
  // Reads the object's own active flag and ignores its parents. The name must exist, since the
  // result of Find is not checked.
  bool Shown(const std::string& name) { return Find(name)->activeSelf(); }
};

TEST_F(AnswerPadLevelsTest, GridCellsToggleTheirLightAndTheSubmitChecksTheCounts) {
  Open(49);
  // Cell 1 is tapped twice and ends dark again, while cell 3 is tapped once and stays lit.
  TapAll("buttons", {1, 1, 3});
  EXPECT_EQ(Find("buttons[1]")->GetComponent<Image>()->sprite.name, "pads_cell_off");
  EXPECT_EQ(Find("buttons[3]")->GetComponent<Image>()->sprite.name, "pads_cell_on");
  Tap("submit");
  EXPECT_EQ(Markers(MarkerKind::wrong), 1);
  EXPECT_EQ(Find("buttons[3]")->GetComponent<Image>()->sprite.name, "pads_cell_on") << "cells stay as they are";
  // A failed submit leaves the grid alone, so cell 3 must be switched off by hand before the
  // fourteen right cells are lit.
  Tap("buttons[3]");
  TapAll("buttons", {1, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21, 22});
  EXPECT_TRUE(Level<Level53>()->CheckGameOver());
  Tap("submit");
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
  EXPECT_FALSE(Find("submit")->GetComponent<Button>()->interactable);
}

TEST_F(AnswerPadLevelsTest, AGridWithoutTwentyFiveCellsIsNamedInTheLogAndNeverPasses) {
  std::vector<std::string> errors;
  // The sink writes into a local vector by reference, so it must be removed before this test
  // returns.
  int sink = Log::AddSink([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Error) errors.push_back(m);
  });
  WriteScene("Level7", R"({"objects": [{"name": "cell", "size": [100, 100], "image": {"sprite": "white"}, "button": {}},
    {"name": "grid", "components": [{"type": "Level53", "buttons": ["cell"]}]}]})");
  ctx().assets().Forget();
  ASSERT_TRUE(engine->LoadSceneNow("Level7"));
  Frames(1);
  // Removal comes before the first assertion on the errors: a failing ASSERT returns at once and
  // would leave the sink pointing at a dead vector.
  Log::RemoveSink(sink);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("grid"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("1 cells"), std::string::npos) << errors[0];
  auto* level = engine->Find("grid")->GetComponent<Level53>();
  // Even with its one existing cell lit, the undersized grid has to fail.
  level->SetButtonState(0, true);
  EXPECT_FALSE(level->CheckGameOver());
}

TEST_F(AnswerPadLevelsTest, NoteKeysReplaceTheLetterAndOnlyACapitalGPasses) {
  Open(50);
  // The second key replaces the first, so the field reads C and not AC.
  TapAll("buttons", {0, 2});
  EXPECT_EQ(Typed(), "C");
  Tap("submit");
  EXPECT_EQ(Markers(MarkerKind::wrong), 1);
  EXPECT_EQ(Typed(), "C");
  // The text is set directly, past the keys, to get a lower-case letter into the answer.
  Level<Level54>()->setInput("g");
  Tap("submit");
  EXPECT_EQ(Markers(MarkerKind::wrong), 2) << "the answer is compared case by case";
  Tap("buttons[6]");
  EXPECT_EQ(Level<Level54>()->input(), "G");
  EXPECT_EQ(PlayedCount("buttonClick"), 0) << "the note pad plays no click";
  Tap("submit");
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
  EXPECT_EQ(Find("buttons[6]")->GetComponent<Image>()->sprite.name, "pads_note_g");
}

TEST(Level68Rule, AWordReadsBackwardsLetterByLetter) {
  // The last word holds a two-byte UTF-8 letter, so reversing byte by byte would split it. Its
  // literal is broken after the escape because the A that follows would otherwise be read as one
  // more hex digit.
  const std::pair<const char*, const char*> cases[] = {
      {"TAC", "CAT"},
      {"KAYA", "AYAK"},
      {"", ""},
      {"A", "A"},
      {"\xC3\x87"
       "AM",
       "MA\xC3\x87"}  // ÇAM: MAÇ
  };
  for (auto [word, backwards] : cases) EXPECT_EQ(Level68::Backwards(word), backwards) << word;
}

TEST_F(AnswerPadLevelsTest, TheWordPadTakesSixLettersAndClicksOnEveryKey) {
  Open(59);
  MakeAudioManager()->sounds[SoundType::buttonClick] = SoundRef{"buttonClick"};
  // The keys spell CATSCAT. The field is full after six letters, so the last T is dropped and
  // CATSCA stays.
  TapAll("buttons", {2, 0, 19, 18, 2, 0, 19});
  EXPECT_EQ(Typed(), "CATSCA");
  EXPECT_EQ(PlayedCount("buttonClick"), 7) << "a refused seventh letter still clicks";
  Tap("submit");
  EXPECT_EQ(Markers(MarkerKind::wrong), 1);
  Tap("clear");
  EXPECT_EQ(Typed(), "");
  TapAll("buttons", {2, 0, 19});
  Tap("submit");
  // Seven letter taps, the first submit, the clear, three more letters and the second submit make
  // 13.
  EXPECT_EQ(PlayedCount("buttonClick"), 13) << "submit and clear click too";
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
}

TEST_F(AnswerPadLevelsTest, TheSixRightSticksPassInAnyOrderAtTheSixthTake) {
  const std::vector<std::vector<int>> orders = {{1, 2, 4, 9, 10, 11}, {11, 10, 9, 4, 2, 1}, {9, 1, 11, 2, 10, 4}};
  for (const auto& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    Open(69);
    // The last stick is held back, so the check below proves that five right takes are not judged
    // yet.
    TapAll("sticks", std::vector<int>(order.begin(), order.end() - 1));
    EXPECT_EQ(Markers(MarkerKind::correct), 0);
    Tap("sticks[" + std::to_string(order.back()) + "]");
    EXPECT_EQ(Markers(MarkerKind::correct), 1);
    // Stick 0 is not part of the answer, so its lock shows that the win also locks sticks that
    // were never taken.
    EXPECT_FALSE(Find("sticks[0]")->GetComponent<Button>()->interactable);
  }
}

TEST_F(AnswerPadLevelsTest, SixOtherTakesPutAllFifteenSticksBackWithOneCross) {
  Open(69);
  TapAll("sticks", {1, 2, 4, 9, 10});
  // Stick 14 takes the place of 11 as the sixth take, which triggers the judgement and the reset.
  TapAll("sticks", {14});
  EXPECT_EQ(Markers(MarkerKind::wrong), 1);
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(Shown("sticks[" + std::to_string(i) + "]")) << i;
  // the count starts again: five takes after the reset are not yet an attempt
  TapAll("sticks", {0, 3, 5, 6, 7});
  // The wait lets the first cross disappear, so a count of zero afterwards means that no new cross
  // was added.
  Frames(70);
  EXPECT_EQ(Markers(MarkerKind::wrong), 0);
  TapAll("sticks", {8});
  EXPECT_EQ(Markers(MarkerKind::wrong), 1);
}

TEST_F(AnswerPadLevelsTest, CountdownOrderWinsAndFurtherTapsChangeNothing) {
  Open(73);
  auto* level = Level<Level82>();
  TapAll("buttons", {5, 4, 3, 2, 1, 0});
  EXPECT_EQ(level->Order(), Level82::RightOrder());
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
  // Both buttons were already used, and the level is won. The tap count must stay at 6 and no
  // second tick may appear.
  TapAll("buttons", {0, 5});
  EXPECT_EQ(level->Taps(), 6);
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
}

TEST_F(AnswerPadLevelsTest, ARepeatedTapCountsOnceAndAWrongSixthTapResetsTheAttempt) {
  Open(73);
  auto* level = Level<Level82>();
  TapAll("buttons", {0, 0, 1, 1, 2});
  EXPECT_EQ(level->Taps(), 3);
  // Five taps with two repeats leave three entries, and unfilled places hold -1.
  EXPECT_EQ(level->Order(), (std::vector<int>{0, 1, 2, -1, -1, -1}));
  EXPECT_FALSE(Shown("numbers[3]"));
  TapAll("buttons", {3, 4});
  EXPECT_EQ(Markers(MarkerKind::wrong), 0) << "nothing is judged before the sixth tap";
  EXPECT_TRUE(Shown("numbers[4]"));
  // This is the sixth distinct button. The order 0 to 5 is the countdown reversed, so the attempt
  // fails and is wiped.
  Tap("buttons[5]");
  EXPECT_EQ(Markers(MarkerKind::wrong), 1);
  EXPECT_EQ(level->Taps(), 0);
  EXPECT_EQ(level->Order(), std::vector<int>(6, -1));
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(Shown("numbers[" + std::to_string(k) + "]")) << k;
  // The same six buttons must count again after the reset, which shows that the record of used
  // buttons was cleared as well.
  TapAll("buttons", {5, 4, 3, 2, 1, 0});
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
}

}  // namespace
}  // namespace qx::test
