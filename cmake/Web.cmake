# The browser build: the libraries that tools/web/build-deps.sh built into QX_WEB_PREFIX, linked
# by path (emscripten's -lSDL2_* names would switch on its downloading ports).
set(QX_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "Prefix of the libraries built for the web")
if(NOT EXISTS "${QX_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${QX_WEB_PREFIX}: run tools/web/build-deps.sh (make web does)")
endif()

# No threads: the page needs no shared memory, so it plays from any static host and inside another
# site's frame (the ad stand-ins' work runs on the frame). Exceptions are WebAssembly's own: with
# emscripten's JavaScript ones every call that may throw goes out through JavaScript and back,
# which made reading JSON many times slower.
add_compile_options(-fwasm-exceptions "SHELL:-include ${CMAKE_SOURCE_DIR}/engine/platform/web/compat.h")
add_link_options(-fwasm-exceptions)

function(qx_web_lib target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${QX_WEB_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${QX_WEB_PREFIX}/include;${QX_WEB_PREFIX}/include/SDL2")
  if(ARGN)
    set_property(TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES ${ARGN})
  endif()
endfunction()

qx_web_lib(qx_web_z libz.a)
qx_web_lib(qx_web_png libpng16.a qx_web_z)
qx_web_lib(qx_web_freetype libfreetype.a qx_web_png qx_web_z)
qx_web_lib(SDL2::SDL2 libSDL2.a)
qx_web_lib(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 qx_web_freetype)
qx_web_lib(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
qx_web_lib(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
qx_web_lib(box2d::box2d libbox2d.a)
qx_web_lib(SQLite::SQLite3 libsqlite3.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${QX_WEB_PREFIX}/include")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The engine's libraries are linked whole (components register themselves at file scope).
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
