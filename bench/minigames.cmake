# The mini-games: building a screen, dealing the next board, a painted frame of play.
add_executable(bench_minigames ${CMAKE_CURRENT_LIST_DIR}/minigames/minigame_bench.cpp)
target_link_libraries(bench_minigames PRIVATE bench_common fryer_game fryer_host_desktop
  fryer_resources benchmark::benchmark_main)
fryer_target_warnings(bench_minigames)
