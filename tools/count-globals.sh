#!/bin/sh
# Lists the process-wide mutable state of our own code: objects of static storage in writable
# sections (nm types b/d/u/v) of the engine and game libraries and the app's objects, named with
# the object file they sit in. Constant tables that only land in .data for their relocations or a
# dynamic initialiser (the k-names, the enum name tables, the `static const` lookup tables) are
# left out by name. Usage: tools/count-globals.sh [BUILD_DIR]   (prints the list, then the count)
# The objects are the ones each target links now (its build.make), so a tree that switched to
# batched (unity) builds does not count its old per-file objects as well; a batch is named with
# its target, as two targets both have a unity_0.
cd "${1:-build}" || exit 1
objects=$(sed -n '/^\(qx_[a-z_]*\|quandrix\)_OBJECTS = /,/^$/p' CMakeFiles/*/build.make 2>/dev/null | grep -o '"[^"]*\.o"' | tr -d '"')
[ -n "$objects" ] || objects=$(find CMakeFiles -path '*qx_*' -name '*.o' -o -path '*quandrix.dir*' -name '*.o')
for o in $objects; do
  src=$(echo "$o" | sed 's|^CMakeFiles/||; s|\.dir/|/|; s|\.o$||')
  nm -C --defined-only "$o" 2>/dev/null |
    awk -v src="$src" '$2 ~ /^[bBdDuUvV]$/ { $1=""; $2=""; sub(/^  /, ""); print src "\t" $0 }'
done | grep -P '\tqx::' | grep -vE 'guard variable|vtable|typeinfo' |
  grep -vE '::k[A-Z][A-Za-z]*$|EnumTraits<.*>::names|Shorthands\(\)::m|ObjectKeys\(\)::k|::none$|::(order|pattern|english|keys|codes|level|rowCounts|columnCounts)$|Empty\(\)::e$' |
  sed 's/std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >/string/g' |
  awk -F'\t' '{ key = ($2 ~ /anonymous/) ? $1 "\t" $2 : $2; if (!(key in seen)) { seen[key] = 1; print $1 "\t" $2 } }' |
  sort -k2 > /tmp/qx_globals.$$
cat /tmp/qx_globals.$$
echo "count: $(wc -l < /tmp/qx_globals.$$)"
rm -f /tmp/qx_globals.$$
