#include "game/ui/gift_countdown.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "game/core/gift_time.h"
#include "game/core/pref_keys.h"
#include "game/core/strings.h"
#include "game/ui/daily_gift_panel.h"

namespace qx {

namespace {
// Ticks until the next gift, nothing when none was taken or it is due.
std::optional<int64_t> GiftTicksLeft(const std::optional<std::string>& stored, Clock::time_point now) {
  if (!stored) return std::nullopt;
  auto last = DecodeGiftTime(*stored);
  if (!last) return std::nullopt;
  last = std::min(*last, now);
  const int64_t day = 86400 * kTicksPerSecond;
  // A zone or daylight-saving change since the gift never makes the wait longer than a day.
  const int64_t left = std::min(LocalTicks(*last) + day - LocalTicks(now), day);
  // The gift is due only once more than a day has passed, so the last tick shows 0:00:00.
  if (left < 0) return std::nullopt;
  return left;
}
}  // namespace

std::optional<std::string> GiftTimeLeft(const std::optional<std::string>& stored, Clock::time_point now) {
  const std::optional<int64_t> ticks = GiftTicksLeft(stored, now);
  if (!ticks) return std::nullopt;
  const int64_t left = *ticks;
  const int64_t secs = (left + kTicksPerSecond - 1) / kTicksPerSecond;  // never shows 0:00:00 early
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", int(secs / 3600), int(secs / 60 % 60), int(secs % 60));
  return std::string(buf);
}

void GiftCountdown::OnUpdate() {
  auto* text = object().GetComponent<Text>();
  if (!text) return;
  auto now = context().services().Now();
  std::string line;
  auto left = GiftTimeLeft(StoredGiftTime(PrefStore::In(context()), now), now);
  if (auto* wait = waitText.Get(); wait && wait->activeSelf() != left.has_value()) wait->SetActive(left.has_value());
  if (left) {
    line = Strings::In(context()).Get("daily_gift_next").value_or("Next gift in {0}");
    if (auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, *left);
  } else {
    line = Strings::In(context()).Get("daily_gift_ready").value_or("A new gift is ready! Open the panel again.");
  }
  if (text->text != line) text->SetText(line);
}

double GiftCountdown::NextDue() const {
  auto now = context().services().Now();
  const std::optional<int64_t> left = GiftTicksLeft(StoredGiftTime(PrefStore::In(context()), now), now);
  if (!left) return kNeverDue;  // "ready" stays until the player takes the gift
  // The shown second goes down once the ticks left fall to the whole seconds below it.
  const int64_t secs = (*left + kTicksPerSecond - 1) / kTicksPerSecond;
  return double(*left - std::max<int64_t>(secs - 1, 0) * kTicksPerSecond) / kTicksPerSecond;
}

QX_COMPONENT(GiftCountdown);

}  // namespace qx
