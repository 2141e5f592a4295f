#!/usr/bin/env bash
# Figures of the browser build (make bench-web): serves build-web and measures it in Chromium.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build-web}" && pwd)
NODE_DIR=$BUILD/e2e
[ -d "$NODE_DIR/node_modules/playwright-core" ] || { mkdir -p "$NODE_DIR"; cp "$ROOT/tests/web/package.json" "$NODE_DIR/"; (cd "$NODE_DIR" && npm install --no-audit --no-fund --silent); }
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$ROOT/tools/web/serve.py" --dir "$BUILD" --port "$PORT" --quiet >"$NODE_DIR/serve.log" 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
for _ in $(seq 50); do grep -q "served at" "$NODE_DIR/serve.log" 2>/dev/null && break; sleep 0.1; done
NODE_OPTIONS= QX_WEB_NODE_MODULES="$NODE_DIR/node_modules" node "$ROOT/bench/web_figures.js" "http://127.0.0.1:$PORT/" "$BUILD"
