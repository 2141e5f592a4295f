#pragma once
// Whether the machine has a graphics device to draw on. Without one, GL is drawn on the CPU by a
// driver far heavier to load and run than SDL's own software renderer.
#include <string>

namespace qx {

/// True when a GPU device node is under `devices` (Linux: a DRM card or render node, NVIDIA's
/// device, WSL's GPU). Elsewhere (phones, the web, other desktops) a GPU is taken for granted.
bool HasGpuDevice(const std::string& devices = "/dev");

}  // namespace qx
