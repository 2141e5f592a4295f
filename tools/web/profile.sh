#!/usr/bin/env bash
# make web-profile: lists anew the functions the program's second part takes (tools/web/later-funcs.txt:
# those a start played in Chromium does not run, profile-start.js), then cuts the program again.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build-web}" && pwd)
NODE_DIR=$BUILD/e2e
. "$ROOT/tests/web/node-tools.sh"
qx_node_tools "$ROOT" "$NODE_DIR"
NODE_OPTIONS= QX_WEB_NODE_MODULES="$NODE_DIR/node_modules" node "$ROOT/tools/web/profile-start.js" "$BUILD" "$ROOT/tools/web/later-funcs.txt"
. "$ROOT/tools/web/env.sh"
cmake --build "$BUILD" -j"${JOBS:-4}"
