# Engine core tests: node tree, touch and custom events, widgets, director.
add_executable(engine_core_tests
  ${CMAKE_CURRENT_LIST_DIR}/core/node_tree_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/node_geometry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/touch_dispatcher_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/event_dispatcher_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/widgets_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/director_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/frame_stats_test.cpp
)
target_link_libraries(engine_core_tests PRIVATE engine GTest::gtest_main)
fryer_target_warnings(engine_core_tests)
gtest_discover_tests(engine_core_tests)

# Engine action and scheduler tests.
add_executable(engine_action_tests
  ${CMAKE_CURRENT_LIST_DIR}/actions/scheduler_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/easing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/action_timing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/action_lifetime_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/actions/tween_test.cpp
)
target_link_libraries(engine_action_tests PRIVATE engine GTest::gtest_main)
fryer_target_warnings(engine_action_tests)
gtest_discover_tests(engine_action_tests)
