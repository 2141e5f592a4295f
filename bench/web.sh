#!/usr/bin/env bash
# Figures of the browser build (make bench-web): serves build-web/site as a plain static host and
# measures it in Chromium (bench/web_figures.js says which). Pictures go to build-web/bench/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build-web}" && pwd)
NODE_DIR=$BUILD/e2e
. "$ROOT/tests/web/node-tools.sh"
qx_node_tools "$ROOT" "$NODE_DIR"
echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
# What the whole program holds, by section, library and function (bench/wasm_size.js says how), and
# the sizes of its two parts: the first fetched before the first frame, the second after it.
node "$ROOT/bench/wasm_size.js" "$BUILD/quandrix.wasm"
for part in primary deferred; do
  [ -f "$BUILD/quandrix.$part.wasm" ] && node -e 'const b = require("fs").readFileSync(process.argv[1]);
    console.log(`${process.argv[2]}: ${(b.length / 1024).toFixed(0)} KB, brotli ${(require("zlib").brotliCompressSync(b).length / 1024).toFixed(0)} KB`)' \
    "$BUILD/quandrix.$part.wasm" "program, $( [ $part = primary ] && echo 'first part' || echo 'second part')"
done
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$ROOT/tools/web/serve.py" --dir "$BUILD/site" --port "$PORT" --quiet >"$NODE_DIR/serve.log" 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true' EXIT
for _ in $(seq 50); do grep -q "served at" "$NODE_DIR/serve.log" 2>/dev/null && break; sleep 0.1; done
NODE_OPTIONS= QX_WEB_NODE_MODULES="$NODE_DIR/node_modules" node "$ROOT/bench/web_figures.js" "http://127.0.0.1:$PORT/" "$BUILD/site" "$BUILD/bench"
