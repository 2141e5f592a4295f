#include "game/ui/game_end_panel.h"

#include <cmath>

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

void Line(const Weak<Text>& t, const char* key, const char* fallback, int n) {
  if (Text* text = t.Get()) text->SetText(Strings::Format(Strings::Get(key).value_or(fallback), n));
}

// The game's bright flat colours.
constexpr Color kColours[] = {{0.96f, 0.26f, 0.21f, 1}, {1.0f, 0.76f, 0.03f, 1},  {0.30f, 0.69f, 0.31f, 1},
                              {0.13f, 0.59f, 0.95f, 1}, {0.61f, 0.15f, 0.69f, 1}, {1.0f, 0.44f, 0.26f, 1}};

}  // namespace

void GameEndPanel::OnStart() {
  GameManager* gm = GameManager::instance.Get();
  showing_ = gm && gm->IsLastLevel(gm->currentLevel);
  for (auto* o : {&nextButton, &adIcon, &levelTitle, &endText}) Show(*o, !showing_);
  Show(tally, showing_);
  for (auto* b : {&replayButton, &levelsButton})
    if (Button* button = b->Get()) button->gameObject()->SetActive(showing_);
  if (!showing_) return;

  const int levels = int(gm->currentLanguageLevelList.size());
  ProgressTally t = TallyOf(*gm, levels);
  Line(solvedCount, "game_end_solved", "Levels solved: {0}", t.solved);
  Line(noHintCount, "game_end_no_hint", "Solved without a hint: {0}", t.withoutHint);
  Line(skippedCount, "game_end_skipped", "Skipped: {0}", t.skipped);

  auto lock = [this] {
    for (auto* b : {&replayButton, &levelsButton})
      if (Button* button = b->Get()) button->interactable = false;
    if (auto* am = AudioManager::instance.Get()) am->PlaySound(SoundType::buttonClick);
  };
  if (Button* b = replayButton.Get())
    b->onClick.AddListener(this, [lock] {
      lock();
      // From the first level again; what is unlocked, skipped or hinted stays as it is.
      if (auto* g = GameManager::instance.Get()) g->OpenLevel(0);
    });
  if (Button* b = levelsButton.Get())
    b->onClick.AddListener(this, [lock] {
      lock();
      if (auto* g = GameManager::instance.Get()) g->OpenLevelsPanel();
    });
  Celebrate();
}

void GameEndPanel::Celebrate() {
  if (AudioSource* f = fanfare.Get()) f->Play();
  Object* field = confetti.Get();
  if (!field || confettiPiece.empty()) return;
  Engine* e = Engine::Current();
  for (int i = 0; i < confettiCount; ++i) {
    Object* piece = e->CreateObject("piece", field);
    piece->rect.plain = true;
    piece->rect.sizeDelta = {Random::Range(18.f, 30.f), Random::Range(30.f, 46.f)};
    auto* img = piece->AddComponent<Image>();
    img->sprite = confettiPiece;
    img->raycastTarget = false;
    img->color = kColours[i % std::size(kColours)];
    // One shower over the card: each piece falls from above the top edge to below the bottom one,
    // drifting and spinning, and is gone; the tally is left clear to read.
    const float x = Random::Range(0.f, kCanvasSize.x);
    const float fall = Random::Range(2.4f, 3.8f);
    piece->SetPosition({x, kCanvasSize.y + 60});
    piece->localRotation = Random::Range(0.f, 360.f);
    Weak<Object> weak(piece);
    DOMove(piece, {x + Random::Range(-160.f, 160.f), -60}, fall)
        ->SetEase(Ease::InSine)
        .SetDelay(Random::Range(0.f, 1.4f))
        .OnComplete([weak] {
          if (weak) Destroy(weak.Get());
        });
    DORotate(piece, piece->localRotation + (i % 2 ? 360.f : -360.f), Random::Range(0.9f, 1.8f))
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
      .Field("confetti", &GameEndPanel::confetti)
      .Field("confettiPiece", &GameEndPanel::confettiPiece)
      .Field("confettiCount", &GameEndPanel::confettiCount)
      .Field("fanfare", &GameEndPanel::fanfare);
}

QX_COMPONENT(GameEndPanel);

}  // namespace qx
