#!/usr/bin/env bash
# Compiles the given sources alone with the build's flags (a quick check while other parts of the
# tree are mid-change). Usage: tools/check-compile.sh BUILD_DIR FILE...
set -u
build=$1; shift
for f in "$@"; do
  abs=$(realpath "$f")
  cmd=$(python3 -c "import json,sys; d=json.load(open('$build/compile_commands.json'));
m=[e['command'] for e in d if e['file']=='$abs']; print(m[0] if m else '')")
  if [ -z "$cmd" ]; then echo "$f: not in $build/compile_commands.json (re-run cmake)"; continue; fi
  cmd=$(echo "$cmd" | sed -E 's/ -o [^ ]+/ -o \/dev\/null/')
  (cd "$build" && eval "$cmd -fsyntax-only") 2>&1 | grep -E 'error|warning' -A2 | head -20
done
