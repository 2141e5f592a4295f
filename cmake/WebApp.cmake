# The page: quandrix.js/.wasm/.data beside our own index.html. The assets are packaged with the
# fonts cut down to the characters the game shows (the full emoji font alone is 11 MB).
# The start package (the menus and the first two levels, fetched before the first frame) goes into
# quandrix.data; the rest, quandrix-rest.data, is fetched after the first frame (package-assets.py).
set(QX_WEB_PACKAGE ${CMAKE_BINARY_DIR}/package)
set(QX_WEB_START_PACKAGE ${CMAKE_BINARY_DIR}/package-start)
find_program(QX_PYFTSUBSET pyftsubset REQUIRED)
add_custom_target(qx_web_package ALL
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/package-assets.py --assets ${QX_ASSET_DIR} --out ${QX_WEB_PACKAGE}
          --regular ${QX_FONT_REGULAR} --bold ${QX_FONT_BOLD} --emoji ${QX_FONT_EMOJI}
          --start ${QX_WEB_START_PACKAGE} --rest ${CMAKE_BINARY_DIR}/quandrix-rest.data --start-levels 2
  DEPENDS qx_assets
  COMMENT "Packaging the assets for the browser"
  VERBATIM)
add_dependencies(quandrix qx_web_package)

set(QX_WEB_DIR ${CMAKE_SOURCE_DIR}/engine/platform/web)
target_link_options(quandrix PRIVATE
  "SHELL:--preload-file ${QX_WEB_START_PACKAGE}@/assets"
  "SHELL:--pre-js ${QX_WEB_DIR}/cover.js"
  "SHELL:--pre-js ${QX_WEB_DIR}/save_guard.js"
  "SHELL:--pre-js ${QX_WEB_DIR}/pre.js"
  -lidbfs.js
  -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sMAXIMUM_MEMORY=1073741824
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1
  -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','UTF8ToString']"
  # SDL's audio needs these JS helpers (in a file: make would eat the dollars).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${QX_WEB_DIR}/library_funcs.json"
  # Built for size (the preset compiles with -Oz too): the wasm is fetched before the first frame.
  $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Oz>
  # Function names (mangled: one name, one function) for cutting the program in two below; the
  # parts the page fetches carry none.
  --profiling-funcs -Wl,--no-demangle)
set_property(TARGET quandrix APPEND PROPERTY LINK_DEPENDS ${QX_WEB_DIR}/pre.js ${QX_WEB_DIR}/cover.js ${QX_WEB_DIR}/save_guard.js ${CMAKE_BINARY_DIR}/package.stamp)
set_target_properties(quandrix PROPERTIES SUFFIX ".js")

# The program in two parts: what the start and the first levels run, fetched before the first frame,
# and the rest of the code, fetched after it (tools/web/split-wasm.sh). later-funcs.txt names the
# second part's functions, those a start played in Chromium did not run (`make web-profile` writes
# it anew); start-always.txt names those the first part keeps whatever the list says.
set(QX_WEB_LATER ${CMAKE_SOURCE_DIR}/tools/web/later-funcs.txt)
set(QX_WEB_ALWAYS ${CMAKE_SOURCE_DIR}/tools/web/start-always.txt)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/quandrix.primary.wasm ${CMAKE_BINARY_DIR}/quandrix.deferred.wasm
                          ${CMAKE_BINARY_DIR}/quandrix.instrumented.wasm
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/split-wasm.sh ${CMAKE_BINARY_DIR}/quandrix.wasm ${QX_WEB_LATER} ${QX_WEB_ALWAYS}
          ${CMAKE_BINARY_DIR}/quandrix.primary.wasm ${CMAKE_BINARY_DIR}/quandrix.deferred.wasm
          ${CMAKE_BINARY_DIR}/quandrix.instrumented.wasm
  DEPENDS quandrix ${QX_WEB_LATER} ${QX_WEB_ALWAYS} ${CMAKE_SOURCE_DIR}/tools/web/split-wasm.sh
  COMMENT "Cutting the program in two"
  VERBATIM)

# Our own page (emscripten's page output crashes at -O2 with this version); an edit re-copies it.
configure_file(${QX_WEB_DIR}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
# Added to a phone's home screen, the game opens full screen and upright.
configure_file(${QX_WEB_DIR}/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest COPYONLY)
# The static folder for any host (build-web/site): content-hashed names, brotli and gzip copies,
# the service worker that keeps the game offline, the home-screen icons.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site.stamp
  COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/make-site.js ${CMAKE_BINARY_DIR} ${QX_WEB_DIR} ${CMAKE_BINARY_DIR}/site
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/site.stamp
  DEPENDS quandrix ${CMAKE_BINARY_DIR}/quandrix.primary.wasm ${CMAKE_SOURCE_DIR}/tools/web/make-site.js ${QX_WEB_DIR}/index.html ${QX_WEB_DIR}/sw.js
          ${QX_WEB_DIR}/manifest.webmanifest
  COMMENT "The static folder build-web/site"
  VERBATIM)
add_custom_target(qx_web_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site.stamp)
