# Renderer and backends: drawn into the headless canvas and an SDL window on the dummy driver.
set(BACKEND_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR}/backends)
add_executable(engine_backend_tests
  ${BACKEND_TESTS_DIR}/canvas_fixture.cpp
  ${BACKEND_TESTS_DIR}/font_cache_test.cpp
  ${BACKEND_TESTS_DIR}/headless_backend_test.cpp
  ${BACKEND_TESTS_DIR}/letterbox_test.cpp
  ${BACKEND_TESTS_DIR}/missing_picture_test.cpp
  ${BACKEND_TESTS_DIR}/node_drawing_test.cpp
  ${BACKEND_TESTS_DIR}/picture_loading_test.cpp
  ${BACKEND_TESTS_DIR}/polygon_clip_test.cpp
  ${BACKEND_TESTS_DIR}/quad_placement_test.cpp
  ${BACKEND_TESTS_DIR}/renderer_choice_test.cpp
  ${BACKEND_TESTS_DIR}/renderer_drawing_test.cpp
  ${BACKEND_TESTS_DIR}/sdl_backend_test.cpp
  ${BACKEND_TESTS_DIR}/sdl_input_test.cpp
  ${BACKEND_TESTS_DIR}/text_test.cpp
)
target_include_directories(engine_backend_tests PRIVATE ${CMAKE_SOURCE_DIR}/engine/backends)
target_link_libraries(engine_backend_tests PRIVATE engine GTest::gtest_main)
fryer_target_warnings(engine_backend_tests)
gtest_discover_tests(engine_backend_tests
  PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
