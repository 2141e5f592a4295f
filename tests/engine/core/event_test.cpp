// Events whose listeners remove the very thing that owns the event (a button whose click destroys
// it): nothing may touch the event after that. The fault shows under the asan preset.
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qx::test {
namespace {

struct Owner : Lifetime {
  Event<int> onClick;
};

TEST(Event, AListenerMayDestroyTheEventsOwner) {
  struct Case {
    const char* name;
    int listeners;
    int destroyer;  // which listener deletes the owner
  };
  const Case cases[] = {{"the only listener", 1, 0}, {"the first of three", 3, 0}, {"the last of three", 3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* owner = new Owner;
    Owner bystander;  // owns nothing that goes; its listeners must still run
    std::vector<std::string> calls;
    for (int i = 0; i < c.listeners; ++i) {
      if (i == c.destroyer) {
        owner->onClick.AddListener(owner, [&calls, owner, i](int v) {
          calls.push_back(std::to_string(i) + ":" + std::to_string(v));
          delete owner;
        });
      } else {
        owner->onClick.AddListener(
            &bystander, [&calls, i](int v) { calls.push_back(std::to_string(i) + ":" + std::to_string(v)); });
      }
    }
    owner->onClick.Invoke(7);
    std::vector<std::string> want;
    for (int i = 0; i < c.listeners; ++i) want.push_back(std::to_string(i) + ":7");
    EXPECT_EQ(calls, want) << "listeners present at the start all run, the owner's own included";
  }
}

TEST(Event, ListenersOfTheDeadAreDroppedAtTheNextCall) {
  Event<> ev;
  int calls = 0;
  {
    Owner gone;
    for (int i = 0; i < 5; ++i) ev.AddListener(&gone, [&] { ++calls; });
  }
  Owner kept;
  ev.AddListener(&kept, [&] { ++calls; });
  ev.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ev.ListenerCount(), 1u);
}

}  // namespace
}  // namespace qx::test
