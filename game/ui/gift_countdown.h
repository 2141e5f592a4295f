#pragma once
// The time left until the next daily gift, on the gift card once the gift is taken: "Next gift in
// 23:59:59", counting down each second; once it is due, a line that asks to open the card again,
// and the come-back-tomorrow line beside it goes.
#include <optional>
#include <string>

#include "engine/core/services.h"
#include "engine/scene/registry.h"

namespace qx {

/// "H:MM:SS" left from `now` until a day after the gift stored as `stored`; nothing when no gift
/// was taken (or the text is not a gift time) or when the next one is already due.
std::optional<std::string> GiftTimeLeft(const std::optional<std::string>& stored, Clock::time_point now);

class GiftCountdown : public Component {
 public:
  Weak<Object> waitText;  ///< "Come back tomorrow!", shown only while the next gift is still to come
  void OnUpdate() override;
  /// The next second of the countdown (the clock goes on while nothing else moves).
  double NextDue() const override;
  static void Bind(Binder& b) { b.Field("waitText", &GiftCountdown::waitText); }
};

}  // namespace qx
