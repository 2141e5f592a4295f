# Sourced by the web build scripts: Debian's emscripten with a writable cache of our own.
# The system cache is frozen, so a copy of it lives beside the web libraries (build-web/deps).
QX_WEB_BUILD=${QX_WEB_BUILD:-$PWD/build-web}
QX_WEB_DEPS=$QX_WEB_BUILD/deps
export EM_CACHE=$QX_WEB_DEPS/em-cache
export EM_FROZEN_CACHE=
# -O2 runs emscripten's JS tools, which look for their node modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Node 20's fetch makes emscripten-built configure checks hang on wasm loading.
export NODE_OPTIONS="${NODE_OPTIONS:+$NODE_OPTIONS }--no-experimental-fetch"
if [ ! -f "$EM_CACHE/.copied" ]; then
  mkdir -p "$QX_WEB_DEPS"
  rm -rf "$EM_CACHE"
  cp -r /usr/share/emscripten/cache "$EM_CACHE"
  rm -f "$EM_CACHE/cache.lock"
  touch "$EM_CACHE/.copied"
fi
