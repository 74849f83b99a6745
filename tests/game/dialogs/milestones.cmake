# The fryer's milestone and luck rewards, and the lucky day on the fryer screen itself.
add_executable(milestone_rewards_tests
  ${CMAKE_CURRENT_LIST_DIR}/collection_banner_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lucky_day_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lucky_draw_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/milestone_rewards_test.cpp)
target_include_directories(milestone_rewards_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests/game/fryer)
target_link_libraries(milestone_rewards_tests PRIVATE fryer_game fryer_host_desktop fryer_server
                                                      fryer_resources GTest::gtest_main)
fryer_target_warnings(milestone_rewards_tests)
gtest_discover_tests(milestone_rewards_tests DISCOVERY_TIMEOUT 30)
