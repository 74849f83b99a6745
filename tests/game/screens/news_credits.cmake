# The news page and the credits, against the embedded maker's server.
add_executable(news_credits_tests ${CMAKE_CURRENT_LIST_DIR}/news_and_credits_test.cpp)
target_include_directories(news_credits_tests PRIVATE
  ${PROJECT_SOURCE_DIR}/tests/game/settings ${PROJECT_SOURCE_DIR}/tests/game/app)
target_link_libraries(news_credits_tests PRIVATE fryer_game fryer_host_desktop fryer_resources
                                                 fryer_server GTest::gtest_main)
fryer_target_warnings(news_credits_tests)
gtest_discover_tests(news_credits_tests DISCOVERY_TIMEOUT 30)
