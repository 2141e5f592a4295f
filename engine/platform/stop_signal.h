#pragma once
// SIGTERM and SIGINT as a request to end the run: the loops ask between frames, so the saved
// game is closed the ordinary way.
namespace qx {

/// Installs the handlers (before SDL, which installs its own only where none is set).
void CatchStopSignals();
/// The signal that asked the run to end (0: none).
int StopSignal();

}  // namespace qx
