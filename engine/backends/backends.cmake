# Renderer and the headless and SDL backends. The shared drawing code lives in common/.
set(FRYER_BACKENDS_DIR ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(engine PRIVATE ${FRYER_BACKENDS_DIR})
target_sources(engine PRIVATE
  ${FRYER_BACKENDS_DIR}/common/font_cache.cpp
  ${FRYER_BACKENDS_DIR}/common/letterbox.cpp
  ${FRYER_BACKENDS_DIR}/common/inline_picture_decoder.cpp
  ${FRYER_BACKENDS_DIR}/common/line_breaker.cpp
  ${FRYER_BACKENDS_DIR}/common/mapped_file.cpp
  ${FRYER_BACKENDS_DIR}/common/picture_file_size.cpp
  ${FRYER_BACKENDS_DIR}/common/picture_job.cpp
  ${FRYER_BACKENDS_DIR}/common/placeholder_picture.cpp
  ${FRYER_BACKENDS_DIR}/common/polygon_clip.cpp
  ${FRYER_BACKENDS_DIR}/common/quad_placement.cpp
  ${FRYER_BACKENDS_DIR}/common/sdl_renderer.cpp
  ${FRYER_BACKENDS_DIR}/common/sdl_texture.cpp
  ${FRYER_BACKENDS_DIR}/common/text_rasterizer.cpp
  ${FRYER_BACKENDS_DIR}/common/tiny_font.cpp
  ${FRYER_BACKENDS_DIR}/common/translucent_fill.cpp
  ${FRYER_BACKENDS_DIR}/common/utf8.cpp
)
# Pictures are decoded on worker threads, or in the frames' spare time where the build has no
# threads (the browser's).
if(EMSCRIPTEN)
  target_sources(engine PRIVATE ${FRYER_BACKENDS_DIR}/common/picture_decoder_no_threads.cpp)
else()
  target_sources(engine PRIVATE ${FRYER_BACKENDS_DIR}/common/threaded_picture_decoder.cpp)
endif()
target_link_libraries(engine PUBLIC SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf)
target_sources(engine PRIVATE
  ${FRYER_BACKENDS_DIR}/headless/headless_backend.cpp
)
target_sources(engine PRIVATE
  ${FRYER_BACKENDS_DIR}/sdl/frame_pacer.cpp
  ${FRYER_BACKENDS_DIR}/sdl/renderer_choice.cpp
  ${FRYER_BACKENDS_DIR}/sdl/sdl_backend.cpp
  ${FRYER_BACKENDS_DIR}/sdl/sdl_input.cpp
  ${FRYER_BACKENDS_DIR}/sdl/window_size.cpp
)
