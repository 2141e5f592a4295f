#!/usr/bin/env bash
# Cuts the linked program in two: the functions named in KEEP_LIST (what the start and the first
# levels run; tools/web/profile-start.js writes it) stay in PRIMARY, fetched before the first frame;
# every other function goes to DEFERRED, fetched after it. A call into DEFERRED before it is in lands
# on a stand-in the page answers (index.html), so a list that misses a function costs time, never a
# failure; a name the program no longer has is skipped. PRIMARY.placeholders names the function
# behind each stand-in's slot (for reading the page's log). Also writes INSTRUMENTED: the whole program,
# counting which functions run, for profile-start.js.
#   split-wasm.sh IN.wasm KEEP_LIST PRIMARY.wasm DEFERRED.wasm INSTRUMENTED.wasm
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: split-wasm.sh IN.wasm KEEP_LIST PRIMARY.wasm DEFERRED.wasm INSTRUMENTED.wasm" >&2; exit 2; }
IN=$1 KEEP=$2 PRIMARY=$3 DEFERRED=$4 INSTRUMENTED=$5
# The features the game is compiled with (-fwasm-exceptions; emscripten's defaults).
FEATURES=(--enable-exception-handling --enable-mutable-globals --enable-sign-ext)
[ -f "$KEEP" ] || { echo "split-wasm: no list of functions $KEEP" >&2; exit 1; }
LOG=$(mktemp)
trap 'rm -f "$LOG"' EXIT
# Stand-ins are imported from "placeholder" under their table slot; the second part imports what it
# needs of the first from "primary", which exports it under names starting with "%".
wasm-split "${FEATURES[@]}" --split --keep-funcs="@$KEEP" "$IN" -o1 "$PRIMARY" -o2 "$DEFERRED" \
  --export-prefix=% --placeholder-namespace=placeholder --import-namespace=primary --placeholdermap 2>"$LOG" || { cat "$LOG" >&2; exit 1; }
missing=$(grep -c '^warning: function .* does not exist' "$LOG" || true)
grep -v '^warning: function .* does not exist' "$LOG" >&2 || true
listed=$(grep -c . "$KEEP" || true)
echo "split-wasm: $((listed - missing)) of $listed listed functions kept in $(basename "$PRIMARY") ($(stat -c %s "$PRIMARY") bytes)," \
     "the rest in $(basename "$DEFERRED") ($(stat -c %s "$DEFERRED") bytes)"
[ "$missing" -eq 0 ] || echo "split-wasm: $missing listed functions are gone from the program: make web-profile lists them anew"
wasm-split "${FEATURES[@]}" --instrument "$IN" -o "$INSTRUMENTED"
