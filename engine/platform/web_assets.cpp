// The page writes the files of the background package into the asset folder as they come in and
// says so here: a scene that waited for them opens at the end of the next frame.
#include <emscripten.h>

#include "engine/core/asset_arrivals.h"

extern "C" EMSCRIPTEN_KEEPALIVE void qx_web_asset_arrived(const char* path) {
  if (path) qx::AssetArrivals::Get().Arrived(path);
}
