# The news ticker: its file reader, caption colour and speed, the strip, and its download from
# the embedded maker's server.
add_executable(telop_tests
  ${CMAKE_CURRENT_LIST_DIR}/caption_style_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/telop_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/telop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/telop_download_test.cpp)
target_link_libraries(telop_tests PRIVATE fryer_game fryer_host_desktop fryer_server GTest::gtest_main)
target_include_directories(telop_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests/engine/core)
target_compile_definitions(telop_tests PRIVATE
  TELOP_SHIPPED_FILE="${PROJECT_SOURCE_DIR}/server/content/telop_android.txt")
fryer_target_warnings(telop_tests)
gtest_discover_tests(telop_tests DISCOVERY_TIMEOUT 30)
