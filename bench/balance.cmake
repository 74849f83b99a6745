# The balance simulator: player-days per second on one core for each play style, and over
# more and more threads.
add_executable(bench_balance ${CMAKE_CURRENT_LIST_DIR}/balance/balance_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/balance/reference_play.cpp)
target_link_libraries(bench_balance PRIVATE fryer_balance_sim benchmark::benchmark_main)
fryer_target_warnings(bench_balance)
