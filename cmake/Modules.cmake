# Engine modules, the game, and the executable. Components register themselves at file scope,
# so every library is linked whole.
qx_module(qx_core      engine/core      nlohmann_json::nlohmann_json Threads::Threads SDL2::SDL2)
qx_module(qx_scene     engine/scene     qx_core)
qx_module(qx_tween     engine/tween     qx_ui)
qx_module(qx_ui        engine/ui        qx_scene qx_audio)
qx_module(qx_physics   engine/physics   qx_scene box2d::box2d)
qx_module(qx_render    engine/render    qx_ui SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image)
if(EMSCRIPTEN)
  qx_module(qx_audio   engine/audio     qx_scene SDL2_mixer::SDL2_mixer)
  target_compile_definitions(qx_audio PUBLIC QX_MIXER_LINKED)
else()
  # SDL_mixer is opened when the sound starts (engine/audio/mixer_library.*): only its headers here.
  qx_module(qx_audio   engine/audio     qx_scene)
  target_include_directories(qx_audio PUBLIC $<TARGET_PROPERTY:SDL2_mixer::SDL2_mixer,INTERFACE_INCLUDE_DIRECTORIES>)
endif()
qx_module(qx_platform  engine/platform  qx_render qx_audio SDL2::SDL2 SQLite::SQLite3)
qx_module(qx_qa        engine/qa        qx_platform qx_render qx_ui qx_physics qx_audio qx_tween)
# The build picks the platform's files: the browser page's host and what only a page has, or the
# desktop's window host.
if(EMSCRIPTEN)
  set(qx_not_built engine/platform/desktop_host.cpp)
else()
  set(qx_not_built engine/platform/web_assets.cpp engine/platform/web_host.cpp engine/platform/web_input.cpp
                   engine/platform/web_services.cpp engine/qa/web_probe.cpp)
endif()
foreach(file ${qx_not_built})
  set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} PROPERTIES HEADER_FILE_ONLY ON)
endforeach()

add_library(qx_engine INTERFACE)
target_link_libraries(qx_engine INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,qx_qa>")

qx_module(qx_game game qx_qa)
add_library(qx_all INTERFACE)
target_link_libraries(qx_all INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,qx_game>")

file(GLOB app_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
add_executable(quandrix ${app_srcs})
target_compile_options(quandrix PRIVATE ${QX_WARNINGS})
target_link_libraries(quandrix PRIVATE qx_all)
add_dependencies(quandrix qx_assets)
