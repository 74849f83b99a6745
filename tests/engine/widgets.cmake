# Engine widget tests: scroll view, page view, slider, web view.
add_executable(engine_widget_tests
  ${CMAKE_CURRENT_LIST_DIR}/widgets/scroll_axis_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/scroll_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/html_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/page_style_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/page_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/slider_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/text_field_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/web_view_test.cpp
)
# The fake backend of the core tests; the engine's private headers for the parts tested alone;
# the loopback server the tests share.
target_include_directories(engine_widget_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/core ${PROJECT_SOURCE_DIR}/engine/src ${PROJECT_SOURCE_DIR}/engine/desktop
  ${PROJECT_SOURCE_DIR}/tests/common)
target_link_libraries(engine_widget_tests PRIVATE engine GTest::gtest_main PkgConfig::HTTPLIB)
fryer_target_warnings(engine_widget_tests)
gtest_discover_tests(engine_widget_tests)
