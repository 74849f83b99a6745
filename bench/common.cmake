# What the game's benchmarks share: the headless game set-up and reading a file whole.
add_library(bench_common STATIC
  ${CMAKE_CURRENT_LIST_DIR}/common/file_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/headless_game_bench.cpp)
target_include_directories(bench_common PUBLIC ${CMAKE_CURRENT_LIST_DIR}/common)
target_link_libraries(bench_common PUBLIC fryer_game fryer_resources benchmark::benchmark)
fryer_target_warnings(bench_common)
