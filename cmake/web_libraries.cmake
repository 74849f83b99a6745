# The C libraries of the browser build, built for wasm into one prefix by
# tools/web/build_libs.sh, under the target names the native build finds. They are linked by
# path: emscripten would turn "-lSDL2_mixer" into one of its own ports, which download.
set(FRYER_WEB_LIBS "" CACHE PATH "Prefix of the wasm libraries (tools/web/build_libs.sh)")
if(NOT EXISTS "${FRYER_WEB_LIBS}/.complete")
  message(FATAL_ERROR "No wasm libraries in '${FRYER_WEB_LIBS}': run tools/web/build_libs.sh and "
                      "pass the prefix it prints as FRYER_WEB_LIBS")
endif()

function(fryer_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${FRYER_WEB_LIBS}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES "${FRYER_WEB_LIBS}/include;${FRYER_WEB_LIBS}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

fryer_web_library(SDL2::SDL2 libSDL2.a)
fryer_web_library(fryer_web_freetype libfreetype.a)
fryer_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
fryer_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 fryer_web_freetype)
fryer_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a SDL2::SDL2)
fryer_web_library(SQLite::SQLite3 libsqlite3.a)
fryer_web_library(tinyxml2::tinyxml2 libtinyxml2.a)
# SDL 2.26 calls these from its scripts; emscripten 3.1.6 leaves them out unless asked. The
# list is read from a file, where no shell of the build takes "$name" for a variable.
set(sdl_script_functions ${CMAKE_BINARY_DIR}/sdl_script_functions.json)
file(WRITE ${sdl_script_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_property(TARGET SDL2::SDL2 PROPERTY INTERFACE_LINK_OPTIONS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${sdl_script_functions}")

# nlohmann-json is headers only: the system's copy (nlohmann-json3-dev), copied on its own so
# that no other system header comes before the browser's own.
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/header_only)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/header_only)
