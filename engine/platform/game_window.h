#pragma once
// The game's window and the renderer that draws into it, as the desktop and the browser page
// open them.
#include <string>

#include "engine/platform/host.h"

namespace qx {

/// Opens a resizable `w` × `h` window and its renderer into `out`; false with a message.
bool OpenGameWindow(int w, int h, HostOutput& out, std::string& error);
/// Once the app is ready: the window's size for the input, the accelerometer when `sensors`
/// started, and the desktop controls on stdout.
void StartWindowInput(App& app, bool sensors);
/// Closes what OpenGameWindow opened (or as much of it as opened).
void CloseGameWindow(HostOutput& out);

}  // namespace qx
