#!/usr/bin/env bash
# Builds the game's libraries for the browser from Debian's own source packages. Sources come
# through a private apt state (deb-src of the machine's own Debian mirror), so the system's apt
# configuration is never touched. The libraries live once per machine in a cache outside the
# clone, in a folder named after a hash of this recipe and the compiler (QX_WEB_CACHE, by default
# ~/.cache/quandrix-web/KEY): every clone and every later run reuses them, and a changed recipe
# builds a new folder. build-web/deps is a link to it. A finished library leaves a stamp there
# and is not built again.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
QX_WEB_BUILD=${QX_WEB_BUILD:-$ROOT/build-web}
JOBS=${JOBS:-$(nproc)}
CACHE=${QX_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quandrix-web}
KEY=$(cat "$ROOT/tools/web/build-deps.sh" "$ROOT/tools/web/env.sh" <(emcc --version 2>/dev/null | head -1) |
      sha256sum | cut -c1-16)
DEPS=$CACHE/$KEY
mkdir -p "$DEPS" "$QX_WEB_BUILD"
if [ "$(readlink "$QX_WEB_BUILD/deps" 2>/dev/null)" != "$DEPS" ]; then
  # A folder of an older recipe (or an older layout, built in place) gives way to the link.
  [ -e "$QX_WEB_BUILD/deps" ] && ! [ -L "$QX_WEB_BUILD/deps" ] && echo "web deps: replacing $QX_WEB_BUILD/deps (an older recipe) by a link to $DEPS"
  rm -rf "$QX_WEB_BUILD/deps"
  ln -s "$DEPS" "$QX_WEB_BUILD/deps"
fi
# One build of a recipe at a time on the machine; a second run waits, then finds it done.
exec 9>"$DEPS.lock"
if ! flock -n 9; then
  echo "web deps: another build of $DEPS is running; waiting for it"
  flock 9
fi
source "$ROOT/tools/web/env.sh"
PREFIX=$DEPS/prefix
SRC=$DEPS/src
APT=$DEPS/apt
LOGS=$DEPS/logs
mkdir -p "$PREFIX/include" "$PREFIX/lib" "$SRC" "$LOGS"
# No threads: the page runs everything on its own thread, so it needs no shared memory and plays
# from any static host and inside another site's frame. The libraries are built for size: every
# byte of them is fetched before the first frame. CMake's Release flags would override CFLAGS.
OPT="-Oz -DNDEBUG"
export CFLAGS="-Oz" CXXFLAGS="-Oz" LDFLAGS=""

PACKAGES=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer box2d sqlite3)

done_stamp() { [ -f "$DEPS/stamps/$1" ]; }
stamp() { mkdir -p "$DEPS/stamps"; touch "$DEPS/stamps/$1"; }

# The libraries build side by side, each as soon as those it needs are in: their configure steps run
# one check at a time, so on their own they keep one core busy. AFTER names what each one needs.
declare -A AFTER=([libpng]=zlib [freetype]="zlib libpng" [sdl2_ttf]="sdl2 freetype" [sdl2_image]="sdl2 libpng"
                  [sdl2_mixer]=sdl2)
RUNS=$DEPS/runs.$$
rm -rf "$RUNS"; mkdir -p "$RUNS"
PIDS=()
# later NAME FUNCTION ARGS...: FUNCTION in the background once NAME's needs are built; a failed need
# fails NAME too.
later() {
  local name=$1; shift
  (
    trap '[ $? = 0 ] || touch "$RUNS/$name.failed"' EXIT
    for need in ${AFTER[$name]:-}; do
      until done_stamp "$need"; do
        [ ! -f "$RUNS/$need.failed" ] || exit 1
        sleep 0.5
      done
    done
    "$@"
  ) &
  PIDS+=($!)
}
wait_all() {
  local failed=0
  for pid in "${PIDS[@]}"; do wait "$pid" || failed=1; done
  rm -rf "$RUNS"
  [ "$failed" = 0 ] || { echo "build-deps: failed: see the messages above" >&2; exit 1; }
}
# run NAME CMD...: runs a build step with its output in logs/NAME.log, shown when it fails.
run() {
  local name=$1; shift
  if ! "$@" >>"$LOGS/$name.log" 2>&1; then
    echo "build-deps: $name failed; the end of $LOGS/$name.log:" >&2
    tail -40 "$LOGS/$name.log" >&2
    exit 1
  fi
}

fetch_sources() {
  done_stamp sources && return 0
  echo "web deps: fetching Debian source packages"
  mkdir -p "$APT/sources.list.d" "$APT/lists/partial" "$APT/cache/archives/partial"
  # The machine's own Debian stanzas as deb-src, without the security suite (its sources are not served).
  local sources=/etc/apt/sources.list.d/debian.sources
  if [ -f "$sources" ]; then
    awk 'BEGIN { RS=""; ORS="\n\n" } /URIs:/ && !/security/ { sub(/Types: deb[^\n]*/, "Types: deb-src"); print }' \
      "$sources" >"$APT/sources.list.d/debian-src.sources"
  fi
  if [ ! -s "$APT/sources.list.d/debian-src.sources" ]; then
    . /etc/os-release
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$VERSION_CODENAME" "$VERSION_CODENAME" >"$APT/sources.list.d/debian-src.sources"
  fi
  local opts=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$APT/sources.list.d"
              -o Dir::State::Lists="$APT/lists" -o Dir::Cache="$APT/cache" -o APT::Sandbox::User=root)
  run apt apt-get "${opts[@]}" update -qq
  (cd "$SRC" && run apt apt-get "${opts[@]}" source -qq --download-only "${PACKAGES[@]}")
  for dsc in "$SRC"/*.dsc; do
    local dir="$SRC/$(basename "$dsc" .dsc)"
    rm -rf "$dir"
    run apt dpkg-source --no-check -x "$dsc" "$dir"
  done
  stamp sources
}

srcdir() { ls -d "$SRC"/"$1"_*/ | head -1; }

# cmake_lib NAME PACKAGE [cmake options...]
cmake_lib() { later "$1" cmake_lib_now "$@"; }
cmake_lib_now() {
  local name=$1 pkg=$2; shift 2
  done_stamp "$name" && return 0
  echo "web deps: $name"
  local src; src=$(srcdir "$pkg")
  local b="$DEPS/obj/$name"
  rm -rf "$b"
  # No CFLAGS for the configure step: each of its checks links a test program, and at -Oz every
  # such link runs the wasm optimizer (SDL's 314 checks took twice the CPU). The Release flags
  # give the library's own objects -Oz all the same.
  CFLAGS= CXXFLAGS= run "$name" emcmake cmake -S "$src" -B "$b" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_C_FLAGS_RELEASE="${LIB_OPT:-$OPT}" -DCMAKE_CXX_FLAGS_RELEASE="${LIB_OPT:-$OPT}" \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@"
  run "$name" cmake --build "$b" -j"$JOBS"
  run "$name" cmake --install "$b"
  stamp "$name"
}

build_zlib() { later zlib build_zlib_now; }
build_zlib_now() {
  done_stamp zlib && return 0
  echo "web deps: zlib"
  local src; src=$(srcdir zlib)
  (cd "$src" && run zlib emconfigure ./configure --static --prefix="$PREFIX" && run zlib emmake make -j"$JOBS" install)
  stamp zlib
}

build_sqlite() { later sqlite3 build_sqlite_now; }
build_sqlite_now() {
  done_stamp sqlite3 && return 0
  echo "web deps: sqlite3"
  local src; src=$(srcdir sqlite3)
  local b="$DEPS/obj/sqlite3"
  rm -rf "$b"; mkdir -p "$b"
  # The amalgamation is one generated C file, the same on every platform: the source tree's own
  # configure and tools make it with the machine's compiler, emcc then compiles it.
  (cd "$b" && CFLAGS= LDFLAGS= run sqlite3 "$src/configure" --disable-tcl --disable-readline)
  # Only what the store's SQL needs; the parser is generated with the same options. Left in, because
  # the store uses them: schema and integrity pragmas, pragma_table_info, upsert, WAL (the browser's
  # file system has no shared memory for it, so the store falls back to a rollback journal). Left in
  # because omitting them silently changes what SQL means: compound selects (multi-row VALUES),
  # blob literals, attach and vacuum (both needed by the rest of the library in this version).
  local omit=(LOAD_EXTENSION DEPRECATED PROGRESS_CALLBACK SHARED_CACHE AUTHORIZATION COMPLETE DECLTYPE
              TCL_VARIABLE TRACE UTF16 GET_TABLE EXPLAIN INTROSPECTION_PRAGMAS JSON WINDOWFUNC ANALYZE
              AUTOVACUUM TRIGGER FOREIGN_KEY ALTERTABLE VIEW CTE REINDEX GENERATED_COLUMNS DATETIME_FUNCS
              LOCALTIME INCRBLOB AUTOINCREMENT CHECK DESERIALIZE LIKE_OPTIMIZATION OR_OPTIMIZATION
              BETWEEN_OPTIMIZATION XFER_OPT AUTOMATIC_INDEX CASE_SENSITIVE_LIKE_PRAGMA)
  local opts="-DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_UNTESTABLE -DSQLITE_MAX_EXPR_DEPTH=0 ${omit[*]/#/-DSQLITE_OMIT_}"
  (cd "$b" && CFLAGS= LDFLAGS= run sqlite3 make OPTS="$opts" sqlite3.c)
  (cd "$b" && run sqlite3 emcc -Oz -DSQLITE_THREADSAFE=0 $opts -c sqlite3.c -o sqlite3.o &&
    run sqlite3 emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o)
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$PREFIX/include/"
  stamp sqlite3
}

fetch_sources
build_zlib
cmake_lib libpng libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$PREFIX" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include"
# FreeType with what the game's fonts need: TrueType outlines, colour emoji bitmaps in the sfnt
# tables, anti-aliased rendering, and the auto-hinter, which hints every glyph (the packaged fonts
# carry no hinting programs, so the bytecode interpreter never ran). Glyphs are found through the
# fonts' cmap: no glyph-name tables. No variable fonts, colour layers, SVG glyphs or Mac fonts.
build_freetype() {
  done_stamp freetype && return 0
  local config; config="$(srcdir freetype)include/freetype/config"
  cat >"$config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  local off
  for off in FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_POSTSCRIPT_NAMES FT_CONFIG_OPTION_ADOBE_GLYPH_LIST \
             FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK FT_CONFIG_OPTION_INCREMENTAL \
             FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_POSTSCRIPT_NAMES \
             TT_CONFIG_OPTION_BYTECODE_INTERPRETER TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF; do
    sed -i "s|^#define $off\\b.*|/* #undef $off */|" "$config/ftoption.h"
  done
  cmake_lib freetype freetype "$@"
}
build_freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" \
  -DPNG_LIBRARY="$PREFIX/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$PREFIX/include"
# SDL without what the page never uses: joysticks, haptics, HID, power, the disk audio writer, YUV
# textures, RLE surfaces, and the C library's iconv (its legacy code-page tables were a tenth of the
# download; SDL's own converter does UTF-8, UTF-16 and UCS-4).
LIB_OPT="$OPT -DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0" \
cmake_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF \
  -DSDL_SYSTEM_ICONV=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_DISKAUDIO=OFF
cmake_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2"
cmake_lib sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# The sounds are OGG clips, read by the mixer's own decoder.
cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=OFF -DSDL2MIXER_CMD=OFF
# The falling apples' physics runs every frame: Box2D stays built for speed.
LIB_OPT="-O2 -DNDEBUG" cmake_lib box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build_sqlite
wait_all
# nlohmann-json is headers only: the system's copy serves every target.
if [ ! -d "$PREFIX/include/nlohmann" ]; then
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  mkdir -p "$PREFIX/share/cmake/nlohmann_json"
  cp /usr/share/cmake/nlohmann_json/*.cmake "$PREFIX/share/cmake/nlohmann_json/"
fi
echo "web deps: ready in $PREFIX"
