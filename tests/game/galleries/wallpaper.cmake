# The wallpaper gallery and its warning, on the headless backend with the game's pictures.
add_executable(wallpaper_tests ${CMAKE_CURRENT_LIST_DIR}/wallpaper_test.cpp)
target_include_directories(wallpaper_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR}/tests/game/fryer)
target_link_libraries(wallpaper_tests PRIVATE fryer_game fryer_host_desktop fryer_server
                                              fryer_resources GTest::gtest_main)
fryer_target_warnings(wallpaper_tests)
gtest_discover_tests(wallpaper_tests DISCOVERY_TIMEOUT 30)
