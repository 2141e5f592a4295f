#!/usr/bin/env bash
# Cuts the linked program in two: the functions named in KEEP_LIST (what the start and the first
# levels run; tools/web/profile-start.js writes it) stay in PRIMARY, fetched before the first frame;
# every other function goes to DEFERRED, fetched after it. A call into DEFERRED before it is in lands
# on a stand-in the page answers (index.html), so a list that misses a function costs time, never a
# failure; a name the program no longer has is skipped. PRIMARY.placeholders names the function
# behind each stand-in's slot (for reading the page's log). Also writes INSTRUMENTED: the whole program,
# counting which functions run, for profile-start.js.
# ALWAYS holds patterns of names kept besides the list (start-always.txt says which and why).
#   split-wasm.sh IN.wasm KEEP_LIST ALWAYS PRIMARY.wasm DEFERRED.wasm INSTRUMENTED.wasm
set -euo pipefail
[ $# -eq 6 ] || { echo "usage: split-wasm.sh IN.wasm KEEP_LIST ALWAYS PRIMARY.wasm DEFERRED.wasm INSTRUMENTED.wasm" >&2; exit 2; }
IN=$1 KEEP=$2 ALWAYS=$3 PRIMARY=$4 DEFERRED=$5 INSTRUMENTED=$6
# The features the game is compiled with (-fwasm-exceptions; emscripten's defaults).
FEATURES=(--enable-exception-handling --enable-mutable-globals --enable-sign-ext)
for f in "$KEEP" "$ALWAYS"; do [ -f "$f" ] || { echo "split-wasm: no list of functions $f" >&2; exit 1; }; done
LOG=$(mktemp)
LIST=$(mktemp)
trap 'rm -f "$LOG" "$LIST"' EXIT
# Every function's name (wasm-split lists them when it splits), those ALWAYS matches join the list.
wasm-split "${FEATURES[@]}" --split --keep-funcs="@$KEEP" -v "$IN" -o1 "$PRIMARY" -o2 "$DEFERRED" 2>/dev/null |
  sed -n 's/^\(Keeping\|Splitting out\) functions: //p' | tr ',' '\n' | sed 's/^ //' |
  grep -E -f <(grep -v '^#' "$ALWAYS" | grep .) | cat "$KEEP" - | sort -u >"$LIST" || true
# Stand-ins are imported from "placeholder" under their table slot; the second part imports what it
# needs of the first from "primary", which exports it under names starting with "%".
wasm-split "${FEATURES[@]}" --split --keep-funcs="@$LIST" "$IN" -o1 "$PRIMARY" -o2 "$DEFERRED" \
  --export-prefix=% --placeholder-namespace=placeholder --import-namespace=primary --placeholdermap 2>"$LOG" || { cat "$LOG" >&2; exit 1; }
missing=$(grep -c '^warning: function .* does not exist' "$LOG" || true)
grep -v '^warning: function .* does not exist' "$LOG" >&2 || true
listed=$(grep -c . "$KEEP" || true)
echo "split-wasm: $((listed - missing)) of $listed listed functions and $(( $(grep -c . "$LIST") - listed )) more that $(basename "$ALWAYS") names" \
     "kept in $(basename "$PRIMARY") ($(stat -c %s "$PRIMARY") bytes), the rest in $(basename "$DEFERRED") ($(stat -c %s "$DEFERRED") bytes)"
[ "$missing" -eq 0 ] || echo "split-wasm: $missing listed functions are gone from the program: make web-profile lists them anew"
wasm-split "${FEATURES[@]}" --instrument "$IN" -o "$INSTRUMENTED"
