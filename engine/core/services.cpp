#include "engine/core/services.h"

#include <cstdlib>

namespace qx {
namespace {

/// Used until the platform installs its own: records, never opens anything.
class NullServices : public SystemServices {
 public:
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
  void Share(const std::string& text, const std::string&) override { Toast(text); }
  std::string DeviceModel() const override { return "test device"; }
  std::string OperatingSystem() const override { return "test os"; }
  Clock::time_point Now() const override { return Clock::now(); }
  void SendToBackground() override {}
  std::string DataFolder() const override {
    const char* tmp = std::getenv("TMPDIR");
    return tmp ? tmp : "/tmp";
  }
};

// Returns a reference to the pointer so that Set can replace it.
SystemServices*& Current() {
  static NullServices fallback;
  static SystemServices* current = &fallback;
  return current;
}
}  // namespace

SystemServices& SystemServices::Get() { return *Current(); }
void SystemServices::Set(SystemServices* services) {
  static NullServices fallback;
  Current() = services ? services : &fallback;
}

}  // namespace qx
