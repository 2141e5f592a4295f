#!/usr/bin/env bash
# Figures of the browser build (make bench-web): serves build-web/site as a plain static host and
# measures it in Chromium (bench/web_figures.js says which). Pictures go to build-web/bench/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build-web}" && pwd)
NODE_DIR=$BUILD/e2e
if ! cmp -s "$ROOT/tests/web/package.json" "$NODE_DIR/package.json" || [ ! -d "$NODE_DIR/node_modules/playwright-core" ]; then
  mkdir -p "$NODE_DIR"
  cp "$ROOT/tests/web/package.json" "$NODE_DIR/"
  (cd "$NODE_DIR" && npm install --no-audit --no-fund --silent)
fi
echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
# What the wasm holds, by section (a link with --profiling-funcs -Wl,--no-demangle adds the code by
# library and function: bench/wasm_size.js says how).
node "$ROOT/bench/wasm_size.js" "$BUILD/quandrix.wasm"
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$ROOT/tools/web/serve.py" --dir "$BUILD/site" --port "$PORT" --quiet >"$NODE_DIR/serve.log" 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
for _ in $(seq 50); do grep -q "served at" "$NODE_DIR/serve.log" 2>/dev/null && break; sleep 0.1; done
NODE_OPTIONS= QX_WEB_NODE_MODULES="$NODE_DIR/node_modules" node "$ROOT/bench/web_figures.js" "http://127.0.0.1:$PORT/" "$BUILD/site" "$BUILD/bench"
