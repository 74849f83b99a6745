# The title screen and its news marker.
add_executable(title_tests
  ${CMAKE_CURRENT_LIST_DIR}/news_marker_test.cpp)
target_link_libraries(title_tests PRIVATE fryer_game GTest::gtest_main)
fryer_target_warnings(title_tests)
gtest_discover_tests(title_tests)
