#!/bin/sh
# Lists the process-wide mutable state of our own code: objects of static storage in writable
# sections (nm types b/d/u/v) of the engine and game libraries and the app's objects, named with
# the object file they sit in. Constant tables that only land in .data for their relocations or a
# dynamic initialiser (the k-names, the enum name tables, the `static const` lookup tables) are
# left out by name. Usage: tools/count-globals.sh [BUILD_DIR]   (prints the list, then the count)
cd "${1:-build}" || exit 1
for o in $(find CMakeFiles -path '*qx_*' -name '*.o' -o -path '*quandrix.dir*' -name '*.o'); do
  src=$(echo "$o" | sed 's|.*\.dir/||; s|\.o$||')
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
