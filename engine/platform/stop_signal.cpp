#include "engine/platform/stop_signal.h"

#include <csignal>

namespace qx {
namespace {
// Process-wide: a signal handler can reach nothing else, and signals go to the process.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int sig) { stopSignal = sig; }
}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int StopSignal() { return stopSignal; }

}  // namespace qx
