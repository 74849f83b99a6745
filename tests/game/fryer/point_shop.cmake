# The point shop over the fryer and the title screens, on the headless backend with the test
# store.
add_executable(point_shop_tests
  ${CMAKE_CURRENT_LIST_DIR}/point_shop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_shop_title_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/purchase_restart_test.cpp)
target_include_directories(point_shop_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests/game/app
  ${PROJECT_SOURCE_DIR}/tests/game/screens)
target_link_libraries(point_shop_tests PRIVATE fryer_game fryer_host_desktop fryer_server
                                               fryer_resources GTest::gtest_main)
fryer_target_warnings(point_shop_tests)
gtest_discover_tests(point_shop_tests DISCOVERY_TIMEOUT 30)
