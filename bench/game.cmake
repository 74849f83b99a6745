# The fryer: the game's update with a full fryer, the speed-up indicator and the ticker.
add_executable(bench_game ${CMAKE_CURRENT_LIST_DIR}/game/fryer_update_bench.cpp)
target_link_libraries(bench_game PRIVATE bench_common fryer_game fryer_host_desktop fryer_server
  fryer_resources benchmark::benchmark_main)
target_compile_definitions(bench_game PRIVATE
  TELOP_SHIPPED_FILE="${PROJECT_SOURCE_DIR}/server/content/telop_android.txt")
fryer_target_warnings(bench_game)
