/*
 * Checks delayed work that runs either on threads or on the frame, with its waits measured by the
 * time given to Advance. Work goes in through Run or RunAfter, and its callbacks set a flag or
 * append an id to a list kept under a lock.
 */
#include "game/core/ad_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace qx::test {
namespace {

// The ad stand-ins behave the same whether their work runs on threads (desktop) or on the frame
// (the browser build): each case runs both ways.
class AdWorkersTest : public ::testing::TestWithParam<AdWorkers::Mode> {
 protected:
  void SetUp() override { workers.SetMode(GetParam()); }
  // Members are destroyed last to first, so the list and the mutex go before the workers; joining
  // here keeps late work from touching them.
  void TearDown() override { workers.CancelAndJoin(); }
  void Record(int id) {
    std::lock_guard lock(mu);
    order.push_back(id);
  }
  std::vector<int> Order() {
    std::lock_guard lock(mu);
    return order;
  }
  AdWorkers workers;
  std::mutex mu;
  std::vector<int> order;
};

TEST_P(AdWorkersTest, WorkRunsOnTheAdvanceWhereItsWaitEnds) {
  struct Case {
    double wait;
    int frames;  // advances of 0.1 s before it has run
  };
  // With steps of 0.1 s, a wait of 0.25 ends in the third advance, at 0.3, and 0.95 in the tenth.
  for (Case c : {Case{0, 1}, Case{0.05, 1}, Case{0.25, 3}, Case{0.95, 10}}) {
    SCOPED_TRACE(c.wait);
    std::atomic<bool> ran = false;
    workers.RunAfter(c.wait, [&] { ran = true; });
    for (int i = 1; i < c.frames; ++i) {
      workers.Advance(0.1);
      EXPECT_FALSE(ran) << "after advance " << i;
    }
    workers.Advance(0.1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(workers.Busy(), 0);
  }
}

TEST_P(AdWorkersTest, WorkStartedByDueWorkFinishesInTheSameAdvance) {
  workers.Run([&] {
    Record(1);
    workers.Run([&] { Record(2); });
    // This wait starts during the first advance, so one job stays busy until five more steps make
    // up 0.5 s.
    workers.RunAfter(0.5, [&] { Record(3); });
  });
  workers.Advance(0.1);
  EXPECT_EQ(Order(), (std::vector<int>{1, 2}));
  EXPECT_EQ(workers.Busy(), 1);
  for (int i = 0; i < 5; ++i) workers.Advance(0.1);
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
}

TEST_P(AdWorkersTest, CancellingDropsWaitsButRunsWhatIsDue) {
  workers.Run([&] { Record(1); });
  workers.RunAfter(2.0, [&] { Record(2); });
  workers.CancelAndJoin();
  EXPECT_EQ(Order(), (std::vector<int>{1}));
  EXPECT_EQ(workers.Busy(), 0);
  // Thirty steps are 3 s, past the dropped 2 s wait.
  for (int i = 0; i < 30; ++i) workers.Advance(0.1);
  EXPECT_EQ(Order(), (std::vector<int>{1}));
}

INSTANTIATE_TEST_SUITE_P(BothWays, AdWorkersTest,
                         ::testing::Values(AdWorkers::Mode::kThreads, AdWorkers::Mode::kOnFrame), [](const auto& info) {
                           return info.param == AdWorkers::Mode::kThreads ? "Threads" : "OnFrame";
                         });

}  // namespace
}  // namespace qx::test
