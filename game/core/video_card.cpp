/*
 * Builds the rewarded video card in code, counts it down and reports how it ended. Open creates
 * the objects and registers the card in the context's Cards, which allows one at a time; OnUpdate
 * then adds up the time. The countdown, the close button and destruction all end in Finish, whose
 * finished_ flag lets the callback run at most once.
 */
#include "game/core/video_card.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/place_child.h"
#include "engine/ui/text.h"
#include "game/core/strings.h"

namespace qx {
namespace {

// Anchors at opposite corners with no extra size make the object stretch with its parent.
Object* FullScreen(Object* parent, const char* name) {
  Object* o = parent->CreateChild(name);
  o->rect.anchorMin = {0, 0};
  o->rect.anchorMax = {1, 1};
  o->rect.sizeDelta = {0, 0};
  return o;
}

Image* AddImage(Object* o, const char* sprite, Color color, bool catchesTouches) {
  auto* img = o->AddComponent<Image>();
  img->sprite = SpriteRef{sprite};
  img->color = color;
  img->raycastTarget = catchesTouches;
  return img;
}

Text* AddText(Object* o, const std::string& text, int size, Color color, FontStyle font = FontStyle::Bold) {
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->font = font;
  return t;
}

// The card's words from the table, with the English ones when the table lacks them.
std::string Word(Context& context, const std::string& key, const std::string& fallback) {
  // Searches the table directly instead of through Strings::Get, which would log an error for each
  // word that has a fallback.
  auto& table = Strings::In(context).cur();
  auto it = table.find(key);
  return it != table.end() ? it->second : fallback;
}

// Replaces the first "{0}" only; Strings::Format takes a number and cannot insert a name.
std::string WithName(std::string format, const std::string& name) {
  if (size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, name);
  return format;
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kAmber{1.0f, 0.79f, 0.16f, 1};
constexpr Color kMuted{0.69f, 0.75f, 0.77f, 1};

}  // namespace

namespace {
// The card a game shows, and how its last one ended.
struct Cards {
  // Weak, so a card that is gone reads as none showing and does not block the next one.
  Weak<VideoCard> showing;
  bool lastWatched = false;
};
}  // namespace

VideoCard* VideoCard::Showing(Context& context) { return context.Part<Cards>().showing.Get(); }
bool VideoCard::LastWatched(Context& context) { return context.Part<Cards>().lastWatched; }

VideoCard* VideoCard::Open(Context& context, const std::string& serviceName, float seconds, EndFn onEnd) {
  Engine* e = context.engine();
  if (!e) {
    Log::Error("video card: no engine to show the " + serviceName + " video on");
    return nullptr;
  }
  Cards& cards = context.Part<Cards>();
  // The refused caller gets nullptr and its onEnd is not run, so it has to check the result.
  if (cards.showing.Get()) {
    Log::Warn("video card: a video is already showing; the " + serviceName + " video does not open");
    return nullptr;
  }
  Object* root = FullScreen(&e->PersistentRoot(), "VideoCard");
  // The backdrop catches every touch, so nothing of the scene beneath can be pressed meanwhile.
  AddImage(FullScreen(root, "videoBackdrop"), "white", {0.05f, 0.06f, 0.08f, 0.92f}, true);
  Object* card = PlaceChild(root, "videoPanel", {0, 0}, {900, 1240});
  AddImage(card, "video_card", kWhite, true)->type = ImageType::Sliced;
  AddText(PlaceChild(card, "videoTitle", {0, 400}, {760, 120}), Word(context, "video_card_title", "Rewarded video"), 76,
          kWhite);
  AddImage(PlaceChild(card, "videoPicture", {0, 110}, {380, 380}), "video_play", kWhite, false)->preserveAspect = true;
  Object* count = PlaceChild(card, "videoCountdown", {0, -250}, {800, 160});
  AddText(PlaceChild(card, "videoService", {0, -470}, {800, 80}),
          WithName(Word(context, "video_card_via", "via {0}"), serviceName), 44, kMuted, FontStyle::Regular);
  Object* close = PlaceChild(card, "videoClose", {375, 545}, {130, 130});
  AddImage(close, "video_close", kWhite, true);
  auto* button = close->AddComponent<Button>();
  AddText(FullScreen(close, "label"), "\u2715", 72, {0.15f, 0.17f, 0.2f, 1});

  auto* vc = root->AddComponent<VideoCard>();
  vc->seconds_ = seconds;
  vc->onEnd_ = std::move(onEnd);
  vc->countdownFormat_ = Word(context, "video_card_countdown", "Reward in {0} s");
  vc->countdown_ = Weak<Text>(AddText(count, "", 96, kAmber));
  // Needs seconds_, the format and the text set above; it fills the label at once instead of
  // leaving it empty until the first update.
  vc->ShowCountdown();
  button->onClick.AddListener(vc, [vc] { vc->Close(); });
  // In the background the video stands still, as a real one does.
  context.services().OnPause.AddListener(vc, [vc](bool paused) { vc->paused_ = paused; });
  cards.showing = Weak<VideoCard>(vc);
  Log::Info("video card: " + serviceName + " video opened (" + std::to_string(int(std::ceil(seconds))) + " s)");
  return vc;
}

void VideoCard::ShowCountdown() {
  if (auto* t = countdown_.Get()) {
    // Rounds up, so 4.8 s left shows 5. The small tolerance absorbs rounding error: 3.00005 s
    // shows 3, not 4.
    int left = std::max(0, int(std::ceil(remaining() - 1e-4f)));
    t->text = Strings::Format(countdownFormat_, left);
  }
}

void VideoCard::OnUpdate() {
  if (finished_ || paused_) return;
  // Unscaled time keeps the countdown running while the game's time scale is zero.
  elapsed_ += GetTime().unscaledDeltaTime;
  ShowCountdown();
  // Uses the tolerance of ShowCountdown, so the card ends on the same update that first shows 0. A
  // card opened for 0 seconds ends as watched on its first update.
  if (remaining() <= 1e-4f) Finish(true);
}

// The order matters: finished_ is set first, because destroying the object leads back here through
// OnDestroy. The result is stored and the card unregistered before the callback, which can
// therefore read LastWatched or open another card.
void VideoCard::Finish(bool watched) {
  if (finished_) return;
  finished_ = true;
  Cards& cards = context().Part<Cards>();
  cards.lastWatched = watched;
  if (cards.showing.Get() == this) cards.showing = {};
  Log::Info(watched ? "video card: watched to the end" : "video card: closed early, no reward");
  // Skipped when the call comes from OnDestroy, as the object is already being removed.
  if (!destroyed_)
    if (auto* e = engine()) e->Destroy(gameObject());
  // Moved into a local so that the callback and what it captured no longer depend on the card's
  // member while it runs.
  auto onEnd = std::move(onEnd_);
  if (onEnd) onEnd(watched);
}

void VideoCard::OnDestroy() {
  // Removed by other means (the engine shutting down): the video counts as closed early.
  destroyed_ = true;
  // After a normal end this returns at once, so a watched video is not turned into a closed one.
  Finish(false);
}

}  // namespace qx
