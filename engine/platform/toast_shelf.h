#pragma once
// The short message a window shows over the game for two seconds ("Copied to clipboard").
#include <cstdint>
#include <string>

namespace qx {

class ToastShelf {
 public:
  static constexpr uint64_t kToastMillis = 2000;

  void Show(const std::string& text);
  /// The toast to draw now (empty when none is showing).
  std::string Active() const;
  /// Seconds until the toast showing goes (infinity when none shows).
  double SecondsLeft() const;

 private:
  std::string text_;
  uint64_t until_ = 0;  // SDL ticks
};

}  // namespace qx
