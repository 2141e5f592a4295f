#pragma once
// The start-up benchmark's probe: with QX_FIRST_FRAME_STAMP set, each step of starting prints
// "<step> <wall-clock ns>" to stderr (the last one "first-frame"), to compare with the moment the
// process was started and see where the time goes.
namespace qx {
void StartupStamp(const char* step);
}
