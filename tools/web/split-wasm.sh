#!/usr/bin/env bash
# Cuts the linked program in two: the functions named in LATER_LIST (those a played start did not
# run; tools/web/profile-start.js writes it) go to DEFERRED, fetched after the first frame; every
# other function stays in PRIMARY, fetched before it. A function the list does not know (new, or
# renamed since the list was made) stays in PRIMARY: a stale list makes the first part larger,
# never the start slower. A call into DEFERRED before it is in lands on a stand-in the page answers
# (index.html), so a function the start came to need since costs time, never a failure. ALWAYS
# holds patterns of names kept in PRIMARY whatever the list says (start-always.txt says which and
# why). PRIMARY.placeholders names the function behind each stand-in's slot (for reading the page's
# log). Also writes INSTRUMENTED: the whole program, counting which functions run, for
# profile-start.js.
#   split-wasm.sh IN.wasm LATER_LIST ALWAYS PRIMARY.wasm DEFERRED.wasm INSTRUMENTED.wasm
set -euo pipefail
[ $# -eq 6 ] || { echo "usage: split-wasm.sh IN.wasm LATER_LIST ALWAYS PRIMARY.wasm DEFERRED.wasm INSTRUMENTED.wasm" >&2; exit 2; }
IN=$1 LATER=$2 ALWAYS=$3 PRIMARY=$4 DEFERRED=$5 INSTRUMENTED=$6
# The features the game is compiled with (-fwasm-exceptions; emscripten's defaults).
FEATURES=(--enable-exception-handling --enable-mutable-globals --enable-sign-ext)
for f in "$LATER" "$ALWAYS"; do [ -f "$f" ] || { echo "split-wasm: no list of functions $f" >&2; exit 1; }; done
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
# Every function's name: wasm-split lists them when it splits.
wasm-split "${FEATURES[@]}" --split --split-funcs=@/dev/null -v "$IN" -o1 "$TMP/a.wasm" -o2 "$TMP/b.wasm" 2>/dev/null |
  sed -n 's/^\(Keeping\|Splitting out\) functions: //p' | tr ',' '\n' | sed 's/^ //' | grep . | sort -u >"$TMP/all"
grep -v '^#' "$ALWAYS" | grep . >"$TMP/patterns"
grep -v '^#' "$LATER" | grep . | sort -u >"$TMP/later"
comm -12 "$TMP/all" "$TMP/later" | { grep -v -E -f "$TMP/patterns" || true; } >"$TMP/split"
# Stand-ins are imported from "placeholder" under their table slot; the second part imports what it
# needs of the first from "primary", which exports it under names starting with "%".
wasm-split "${FEATURES[@]}" --split --split-funcs="@$TMP/split" "$IN" -o1 "$PRIMARY" -o2 "$DEFERRED" \
  --export-prefix=% --placeholder-namespace=placeholder --import-namespace=primary --placeholdermap 2>"$TMP/log" ||
  { cat "$TMP/log" >&2; exit 1; }
grep -v '^warning: function .* does not exist' "$TMP/log" >&2 || true
kept=$(( $(wc -l <"$TMP/all") - $(wc -l <"$TMP/split") ))
echo "split-wasm: $kept of $(wc -l <"$TMP/all") functions kept in $(basename "$PRIMARY") ($(stat -c %s "$PRIMARY") bytes)," \
     "the rest in $(basename "$DEFERRED") ($(stat -c %s "$DEFERRED") bytes)"
# The list's first line says how many functions the start ran when it was made: more kept now are
# functions the list does not know.
ran=$(sed -n '1s/^# the start ran \([0-9]*\) .*/\1/p' "$LATER")
unnamed=$(comm -23 "$TMP/all" "$TMP/later" | wc -l)
if [ -n "$ran" ] && [ "$unnamed" -gt "$ran" ]; then
  echo "split-wasm: about $((unnamed - ran)) functions are new or renamed since $(basename "$LATER") was made and stay in the" \
       "first part; make web-profile lists the start anew"
fi
wasm-split "${FEATURES[@]}" --instrument "$IN" -o "$INSTRUMENTED"
