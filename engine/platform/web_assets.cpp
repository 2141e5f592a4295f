// The page writes the files of the background package into the asset folder as they come in and
// says so here: a scene that waited for them opens at the end of the next frame.
#include <emscripten.h>

#include "engine/platform/app.h"
#include "engine/platform/web_host.h"

extern "C" EMSCRIPTEN_KEEPALIVE void qx_web_asset_arrived(const char* path) {
  // The rest of the files is fetched after the first frame, so the page's game is running by then.
  if (qx::App* app = qx::WebApp(); app && path) app->context().assets().arrivals().Arrived(path);
}
