# The build's asset folder: our assets, the system fonts, the generated sounds and the vector emoji.
set(QX_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

find_file(QX_FONT_REGULAR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_file(QX_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_file(QX_FONT_EMOJI NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(QX_SOX sox)

add_custom_target(qx_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${QX_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QX_ASSET_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QX_FONT_REGULAR} ${QX_ASSET_DIR}/fonts/regular.ttf
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QX_FONT_BOLD} ${QX_ASSET_DIR}/fonts/bold.ttf
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QX_FONT_EMOJI} ${QX_ASSET_DIR}/fonts/emoji.ttf
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/gen-sounds.sh ${QX_ASSET_DIR}/sounds
  COMMENT "Copying assets and fonts"
  VERBATIM)
if(EMSCRIPTEN)
  # The browser build packages the assets (with fonts cut down to what the game shows) at /assets.
  add_compile_definitions(QX_DEFAULT_ASSET_DIR="/assets")
else()
  add_compile_definitions(QX_DEFAULT_ASSET_DIR="${QX_ASSET_DIR}")
endif()

# Vector emoji (fetched from the npm registry at build time, those with clip paths drawn into PNGs by
# rsvg-convert; nothing committed): redone when a sprite manifest or the tools change.
file(GLOB QX_SPRITE_PARTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sprites/*.json)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/emoji.stamp
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/fetch-emoji.sh ${QX_ASSET_DIR}/emoji ${CMAKE_BINARY_DIR}/_emoji
          ${CMAKE_SOURCE_DIR}/assets/sprites.json ${QX_SPRITE_PARTS}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/emoji.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/sprites.json ${QX_SPRITE_PARTS} ${CMAKE_SOURCE_DIR}/tools/fetch-emoji.sh
          ${CMAKE_SOURCE_DIR}/tools/emoji-svg.py
  COMMENT "Vector emoji"
  VERBATIM)
add_custom_target(qx_emoji DEPENDS ${CMAKE_BINARY_DIR}/emoji.stamp)
add_dependencies(qx_assets qx_emoji)
