#include "game/ui/game_end_panel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/canvas.h"
#include "engine/core/random.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/progress_tally.h"
#include "game/core/strings.h"

namespace qx {

namespace {

void Show(const Weak<Object>& o, bool on) {
  if (Object* x = o.Get()) x->SetActive(on);
}

// The line's text with "{1}" standing for the number of levels; "{0}" is left for the count.
std::string LineFormat(Context& context, const char* key, const char* fallback, int levels) {
  std::string f = Strings::In(context).Get(key).value_or(fallback);
  if (auto at = f.find("{1}"); at != std::string::npos) f.replace(at, 3, std::to_string(levels));
  return f;
}

// A count that rolls up from 0 to `n`, ticking as it goes and landing with a pop. The final
// text is set at once if there is nothing to roll.
void RollUp(const Weak<Text>& t, std::string format, int n, float delay) {
  Text* text = t.Get();
  if (!text) return;
  text->SetText(Strings::Format(format, 0));
  if (n <= 0) return;
  Object* line = &text->object();
  const int every = std::max(1, n / 10);  // a tick every few numbers, not one a frame
  auto shown = std::make_shared<int>(0);
  Weak<Text> weak = t;
  Context& game = text->context();
  Tweens(game)
      .Value<float>(
          0, float(n), std::clamp(0.25f + 0.03f * n, 0.3f, 1.1f),
          [weak, format, shown, every, &game](float v) {
            const int now = int(v + 0.5f);
            if (now == *shown || !weak) return;
            *shown = now;
            weak->SetText(Strings::Format(format, now));
            if (now % every == 0)
              if (auto* am = AudioManager::instance(game).Get()) am->PlaySound(SoundType::tick);
          },
          line->Token())
      ->SetEase(Ease::OutQuad)
      .SetDelay(delay)
      .OnComplete([weak, line] {
        if (weak) DOPunchScale(line, {0.12f, 0.12f}, 0.35f, 3);
      });
}

// The game's bright flat colours.
constexpr Color kColours[] = {{0.96f, 0.26f, 0.21f, 1}, {1.0f, 0.76f, 0.03f, 1},  {0.30f, 0.69f, 0.31f, 1},
                              {0.13f, 0.59f, 0.95f, 1}, {0.61f, 0.15f, 0.69f, 1}, {1.0f, 0.44f, 0.26f, 1}};

}  // namespace

void GameEndPanel::OnStart() {
  GameManager* gm = GameManager::instance(context()).Get();
  showing_ = gm && gm->IsLastLevel(gm->currentLevel);
  for (auto* o : {&nextButton, &adIcon, &levelTitle, &endText}) Show(*o, !showing_);
  Show(tally, showing_);
  for (auto* b : {&replayButton, &levelsButton})
    if (Button* button = b->Get()) button->gameObject()->SetActive(showing_);
  if (!showing_) return;

  const int levels = int(gm->currentLanguageLevelList.size());
  ProgressTally t = TallyOf(*gm, levels);
  // The counts roll up one after another once the trophy has landed.
  RollUp(solvedCount, LineFormat(context(), "game_end_solved", "Levels solved: {0} of {1}", levels), t.solved, 0.5f);
  RollUp(noHintCount, LineFormat(context(), "game_end_no_hint", "Solved without a hint: {0}", levels), t.withoutHint,
         1.1f);
  RollUp(skippedCount, LineFormat(context(), "game_end_skipped", "Skipped: {0}", levels), t.skipped, 1.7f);
  // Reaching the last level is not finishing the game: with levels skipped or jumped over the
  // banner says how many are still open, so it never contradicts the count above it.
  if (Text* label = allDoneLabel.Get()) {
    Strings& s = Strings::In(context());
    const int open = levels - t.solved;
    if (open <= 0)
      label->SetText(s.Get("all_levels_done").value_or("Every level is done!\nYou finished the game."));
    else if (open == 1)
      label->SetText(s.Get("game_end_open_one").value_or("You reached the end!\nOne level still waits for you."));
    else
      label->SetText(Strings::Format(
          s.Get("game_end_open").value_or("You reached the end!\n{0} levels still wait for you."), open));
  }

  auto lock = [this] {
    for (auto* b : {&replayButton, &levelsButton})
      if (Button* button = b->Get()) button->interactable = false;
    if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
  };
  if (Button* b = replayButton.Get())
    b->onClick.AddListener(this, [this, lock] {
      lock();
      // From the first level again; what is unlocked, skipped or hinted stays as it is.
      if (auto* g = GameManager::instance(context()).Get()) g->OpenLevel(0);
    });
  if (Button* b = levelsButton.Get())
    b->onClick.AddListener(this, [this, lock] {
      lock();
      if (auto* g = GameManager::instance(context()).Get()) g->OpenLevelsPanel();
    });
  Celebrate();
}

void GameEndPanel::Celebrate() {
  if (AudioSource* f = fanfare.Get()) f->Play();
  // The trophy drops in big and settles; the sparkles beside it keep twinkling.
  if (Object* cup = trophy.Get()) {
    cup->localScale = {0, 0};
    DOScale(cup, 1, 0.5f)->SetEase(Ease::OutBack);
    DOPunchRotation(cup, 8, 0.8f, 4);
  }
  float phase = 0;
  for (auto* s : {&sparkleLeft, &sparkleRight})
    if (Object* sparkle = s->Get()) {
      DOScale(sparkle, 1.25f, 0.6f)->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetDelay(phase);
      phase += 0.3f;
    }
  Object* field = confetti.Get();
  if (!field || confettiPiece.empty()) return;
  Engine* e = engine();
  // Two showers: one with the fanfare, and half as many again as the last count lands.
  const int second = confettiCount / 2;
  if (second > 0)
    Tweens(*this).DelayedCall(
        2.1f,
        [&game = context()] {
          if (auto* am = AudioManager::instance(game).Get()) am->PlaySound(SoundType::konfeti);
        },
        field->Token());
  for (int i = 0; i < confettiCount + second; ++i) {
    Object* piece = e->CreateObject("piece", field);
    piece->rect.plain = true;
    piece->rect.sizeDelta = {random().Range(18.f, 30.f), random().Range(30.f, 46.f)};
    auto* img = piece->AddComponent<Image>();
    img->sprite = confettiPiece;
    img->raycastTarget = false;
    img->color = kColours[i % std::size(kColours)];
    // One shower over the card: each piece falls from above the top edge to below the bottom one,
    // drifting and spinning, and is gone; the tally is left clear to read.
    const float x = random().Range(0.f, kCanvasSize.x);
    const float fall = random().Range(2.4f, 3.8f);
    piece->SetPosition({x, kCanvasSize.y + 60});
    piece->localRotation = random().Range(0.f, 360.f);
    Weak<Object> weak(piece);
    DOMove(piece, {x + random().Range(-160.f, 160.f), -60}, fall)
        ->SetEase(Ease::InSine)
        .SetDelay(i < confettiCount ? random().Range(0.f, 1.4f) : random().Range(2.0f, 3.0f))
        .OnComplete([weak] {
          if (weak) Destroy(weak.Get());
        });
    DORotate(piece, piece->localRotation + (i % 2 ? 360.f : -360.f), random().Range(0.9f, 1.8f))
        ->SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
  }
}

void GameEndPanel::Bind(Binder& b) {
  b.Field("nextButton", &GameEndPanel::nextButton)
      .Field("adIcon", &GameEndPanel::adIcon)
      .Field("levelTitle", &GameEndPanel::levelTitle)
      .Field("endText", &GameEndPanel::endText)
      .Field("tally", &GameEndPanel::tally)
      .Field("solvedCount", &GameEndPanel::solvedCount)
      .Field("noHintCount", &GameEndPanel::noHintCount)
      .Field("skippedCount", &GameEndPanel::skippedCount)
      .Field("replayButton", &GameEndPanel::replayButton)
      .Field("levelsButton", &GameEndPanel::levelsButton)
      .Field("allDoneLabel", &GameEndPanel::allDoneLabel)
      .Field("confetti", &GameEndPanel::confetti)
      .Field("confettiPiece", &GameEndPanel::confettiPiece)
      .Field("confettiCount", &GameEndPanel::confettiCount)
      .Field("fanfare", &GameEndPanel::fanfare)
      .Field("trophy", &GameEndPanel::trophy)
      .Field("sparkleLeft", &GameEndPanel::sparkleLeft)
      .Field("sparkleRight", &GameEndPanel::sparkleRight);
}

QX_COMPONENT(GameEndPanel);

}  // namespace qx
