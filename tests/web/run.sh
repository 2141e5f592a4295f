#!/usr/bin/env bash
# Runs the browser tests against build-web's static folder: installs playwright-core from npm into
# the build folder, serves a copy of the folder (a test puts a new build into it) on a free local
# port as a plain static host, and drives Debian's chromium.
# usage: tests/web/run.sh [BUILD_DIR] [TEST NAME PARTS...]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build-web}" && pwd)
shift || true
[ -f "$BUILD/site/index.html" ] || { echo "test-web: no browser build in $BUILD/site (make web)" >&2; exit 1; }
NODE_DIR=$BUILD/e2e
. "$ROOT/tests/web/node-tools.sh"
qx_node_tools "$ROOT" "$NODE_DIR"
SITE=$NODE_DIR/site
rm -rf "$SITE" && cp -r "$BUILD/site" "$SITE"
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$ROOT/tools/web/serve.py" --dir "$SITE" --port "$PORT" --quiet >"$BUILD/e2e/serve.log" 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  grep -q "served at" "$BUILD/e2e/serve.log" 2>/dev/null && break
  sleep 0.1
done
# The emscripten build's NODE_OPTIONS would take fetch away from playwright.
NODE_OPTIONS= QX_WEB_NODE_MODULES="$NODE_DIR/node_modules" QX_WEB_FAILSHOTS="$BUILD/e2e" QX_WEB_SITE="$SITE" \
  node "$ROOT/tests/web/e2e.js" "http://127.0.0.1:$PORT/" "$@"
