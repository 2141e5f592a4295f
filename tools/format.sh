#!/usr/bin/env bash
# The tree's C and C++ files in the committed style (.clang-format), by Debian's clang-format-14.
#   tools/format.sh          formats every tracked file in place
#   tools/format.sh --check  changes nothing; lists the files that differ and fails if there are any
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=${CLANG_FORMAT:-clang-format-14}
command -v "$fmt" >/dev/null || { echo "format: $fmt not found (tools/install-deps.sh installs it)" >&2; exit 2; }
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h' '*.c')
if [ "${1:-}" != --check ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P"$(nproc)" -n 40 "$fmt" -i --style=file
  exit 0
fi
bad=()
for f in "${files[@]}"; do "$fmt" --style=file "$f" | cmp -s - "$f" || bad+=("$f"); done
if [ ${#bad[@]} -gt 0 ]; then
  printf 'not in the committed style: %s\n' "${bad[@]}" >&2
  echo "format: ${#bad[@]} of ${#files[@]} files differ; run tools/format.sh" >&2
  exit 1
fi
echo "format: all ${#files[@]} files in the committed style"
