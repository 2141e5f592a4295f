// The game's QA commands: opening and passing levels, coins, markers, analytics, the ad switches
// and the video card, and "expect sound" that also takes the game's sound-type names.
#include <cctype>
#include <cmath>
#include <mutex>

#include "engine/audio/audio.h"
#include "engine/core/main_thread.h"
#include "engine/qa/commands.h"
#include "game/core/ads.h"
#include "game/core/analytics.h"
#include "game/core/audio_manager.h"
#include "game/core/auto_destroy_self.h"
#include "game/core/game_manager.h"
#include "game/core/marker_motion.h"
#include "game/core/video_card.h"

namespace qx {
namespace {

GameManager* Manager(QaContext& ctx, const std::string& command) {
  auto* gm = GameManager::instance(ctx.context()).Get();
  if (!gm) ctx.Fail(command + ": no GameManager is running (the start scene carries it)");
  return gm;
}

// A reward or close notification is posted by a worker and handled at the start of a frame.
void StepUntilPostedWorkRan(QaContext& ctx) {
  for (int i = 0; i < 10 && ctx.context().mainThread().Pending() > 0; ++i) ctx.Step();
}

std::string ValueText(const AnalyticsValue& v) {
  return std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v)) : std::get<std::string>(v);
}

std::string Describe(const AnalyticsEvent& ev) {
  std::string s = ev.name;
  for (auto& [k, v] : ev.params) s += " " + k + "=" + ValueText(v);
  return s;
}

bool OpenLevel(QaContext& ctx, const QaArgs& a) {
  auto* gm = Manager(ctx, "open-level");
  if (!gm) return false;
  ctx.TakeLog("open-level");
  const uint64_t before = ctx.engine().SceneGeneration();
  gm->OpenLevel(a.Int("INDEX"));
  // A scene that did not load fails the command; what the loaded scene logs on its first frame is
  // the scene's own business, as on any later frame.
  if (ctx.engine().SceneGeneration() != before) return true;
  for (auto& line : ctx.TakeLog("open-level"))
    if (line.level != LogLevel::Info)
      return ctx.Fail("open-level " + std::to_string(a.Int("INDEX")) + ": " + line.text);
  return true;
}

// What the end of a correct marker does; reaches the level-complete screen of a level whatever
// its own puzzle is.
bool LevelPassed(QaContext& ctx, const QaArgs&) {
  auto* gm = Manager(ctx, "level-passed");
  if (!gm) return false;
  if (gm->currentLevel < 0) return ctx.Fail("level-passed: no level has been opened");
  gm->LevelPassed();
  return true;
}

bool ExpectCoins(QaContext& ctx, const QaArgs& a) {
  auto* gm = Manager(ctx, "expect coins");
  if (!gm) return false;
  if (gm->coins() == a.Int("N")) return true;
  return ctx.Mismatch(std::to_string(a.Int("N")) + " coins", std::to_string(gm->coins()));
}

MarkerKind IconKind(const Object& o) {
  std::string name = o.name;
  for (auto& ch : name) ch = char(std::tolower((unsigned char)ch));
  if (name.find("correct") != std::string::npos) return MarkerKind::correct;
  if (name.find("wrong") != std::string::npos) return MarkerKind::wrong;
  return MarkerKind::byName;
}

bool ExpectMarkers(QaContext& ctx, const QaArgs& a) {
  std::string kindName = a.Text("correct|wrong");
  MarkerKind want = kindName == "correct" ? MarkerKind::correct : MarkerKind::wrong;
  int live = 0;
  ctx.engine().ForEachComponent([&](Component& c) {
    auto* m = dynamic_cast<AutoDestroySelf*>(&c);
    if (m && !m->ended() && !m->gameObject()->destroyRequested() && m->Kind() == want) ++live;
    // A level that times its own plain icons (tick and cross) shows them as markers too.
    if (auto* icon = dynamic_cast<MarkerMotion*>(&c); icon && !c.gameObject()->GetComponent<AutoDestroySelf>() &&
                                                      !c.gameObject()->destroyRequested() &&
                                                      IconKind(*c.gameObject()) == want)
      ++live;
  });
  if (live == a.Int("N")) return true;
  return ctx.Mismatch(std::to_string(a.Int("N")) + " live " + kindName + " markers", std::to_string(live));
}

bool ExpectAnalytics(QaContext& ctx, const QaArgs& a) {
  std::map<std::string, std::string> want;
  for (auto& item : a.Rest("PARAMS")) {
    auto eq = item.find('=');
    if (eq == std::string::npos || eq == 0) return ctx.Fail("expected a parameter as KEY=VALUE, got " + QaQuote(item));
    want[item.substr(0, eq)] = item.substr(eq + 1);
  }
  size_t& at = ctx.Cursor("analytics");
  const auto& sent = Analytics::In(ctx.context()).Sent();
  if (at > Analytics::In(ctx.context()).SentTotal()) at = 0;  // the record was cleared: all of it is new
  const size_t dropped = Analytics::In(ctx.context()).SentTotal() - sent.size();
  std::string name = a.Text("NAME"), got;
  bool found = false;
  for (size_t i = at > dropped ? at - dropped : 0; i < sent.size() && !found; ++i) {
    const auto& ev = sent[i];
    got += (got.empty() ? "" : ", ") + Describe(ev);
    if (ev.name != name) continue;
    found = true;
    for (auto& [k, v] : want) {
      auto it = ev.params.find(k);
      if (it == ev.params.end() || ValueText(it->second) != v) found = false;
    }
  }
  at = Analytics::In(ctx.context()).SentTotal();
  if (found) return true;
  std::string expected = name;
  for (auto& [k, v] : want) expected += " " + k + "=" + v;
  return ctx.Mismatch("analytics event " + QaQuote(expected), got.empty() ? "no event since the last check" : got);
}

bool AdWatch(QaContext& ctx, const QaArgs&) {
  VideoCard* card = VideoCard::Showing(ctx.context());
  if (!card) return ctx.Fail("ad watch: no video is showing");
  int bound = int(std::ceil(card->remaining() * 60)) + 120;
  for (int i = 0; i < bound && VideoCard::Showing(ctx.context()); ++i) ctx.Step();
  if (VideoCard::Showing(ctx.context()))
    return ctx.Fail("ad watch: the video did not end within " + std::to_string(bound) + " frames");
  StepUntilPostedWorkRan(ctx);
  if (!VideoCard::LastWatched(ctx.context())) return ctx.Fail("ad watch: the video was closed before its end");
  return true;
}

bool AdClose(QaContext& ctx, const QaArgs&) {
  VideoCard* card = VideoCard::Showing(ctx.context());
  if (!card) return ctx.Fail("ad close: no video is showing");
  card->Close();
  ctx.Step();
  StepUntilPostedWorkRan(ctx);
  return true;
}

// The game's sounds are asked for by type (getCouns) and recorded by clip (getCoins): either name passes.
bool ExpectSound(QaContext& ctx, const QaArgs& a) {
  std::string want = a.Text("NAME"), clip;
  SoundType type;
  // Without an AudioManager (the engine's demo scene) the name is taken as a clip name.
  if (auto* am = AudioManager::instance(ctx.context()).Get(); am && ParseEnum(want, type)) {
    auto it = am->sounds.find(type);
    if (it == am->sounds.end() || it->second.empty())
      return ctx.Fail("expect sound " + want + ": the AudioManager has no clip for this sound type");
    clip = it->second.name;
  }
  size_t& at = ctx.Cursor("sounds");
  if (at > Audio::In(ctx.context()).PlayedTotal()) at = 0;
  auto played = Audio::In(ctx.context()).PlayedSince(at);
  at += played.size();
  std::string got;
  for (auto& p : played) {
    if (p.name == want || (!clip.empty() && p.name == clip)) return true;
    got += (got.empty() ? "" : ", ") + p.name;
  }
  std::string expected = clip.empty() ? QaQuote(want) : QaQuote(want) + " (clip " + QaQuote(clip) + ")";
  return ctx.Mismatch("sound " + expected, got.empty() ? "no sound" : got);
}

const bool gameCommandsRegistered = [] {
  QaCommands::Register("open-level", "INDEX:int", OpenLevel);
  QaCommands::Register("level-passed", "", LevelPassed);
  QaExpectations::Register("coins", "N:int", ExpectCoins);
  QaExpectations::Register("markers", "correct|wrong N:int", ExpectMarkers);
  QaExpectations::Register("analytics", "NAME PARAMS...", ExpectAnalytics);
  QaCommands::Register("ads mediation", "on|off", [](QaContext& ctx, const QaArgs& a) {
    MediationAds::In(ctx.context()).available = a.Text("on|off") == "on";
    return true;
  });
  QaCommands::Register("ads mobile", "on|off", [](QaContext& ctx, const QaArgs& a) {
    MobileAds::In(ctx.context()).available = a.Text("on|off") == "on";
    return true;
  });
  QaCommands::Register("ad watch", "", AdWatch);
  QaCommands::Register("ad close", "", AdClose);
  return true;
}();

// The engine's "expect sound" registers at file scope too, in an order the linker decides; the
// game's version replaces it once every registration has run, when the first engine starts.
class GameQaCommands : public EngineSystem {};
const bool replaceSound = RegisterSystem(typeid(GameQaCommands), [] {
  // Process-wide, as the command table it changes: the first game's start replaces it for all.
  static std::once_flag once;
  std::call_once(once, [] { QaCommands::Replace("expect sound", "NAME", ExpectSound); });
  return std::make_unique<GameQaCommands>();
});

}  // namespace
}  // namespace qx
