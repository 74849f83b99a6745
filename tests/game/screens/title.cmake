# The title screen and its news marker.
add_executable(title_tests
  ${CMAKE_CURRENT_LIST_DIR}/news_marker_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_news_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_build_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_video_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/title_exits_test.cpp)
target_include_directories(title_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests/game/app)
target_link_libraries(title_tests PRIVATE fryer_game fryer_host_desktop fryer_resources fryer_server
                                          GTest::gtest_main)
fryer_target_warnings(title_tests)
gtest_discover_tests(title_tests DISCOVERY_TIMEOUT 30)
