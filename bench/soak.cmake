# The soak's world and player set up for a benchmark.
add_library(bench_soak_run STATIC ${CMAKE_CURRENT_LIST_DIR}/soak/soak_run.cpp)
target_link_libraries(bench_soak_run PUBLIC fryer_soak benchmark::benchmark)
fryer_target_warnings(bench_soak_run)

# The soak's year of play: simulated play-days per wall second.
add_executable(bench_soak ${CMAKE_CURRENT_LIST_DIR}/soak/soak_bench.cpp)
target_link_libraries(bench_soak PRIVATE bench_soak_run fryer_host_desktop benchmark::benchmark_main)
fryer_target_warnings(bench_soak)

# The resident memory of a long run of play, with the harness's recorders and without.
add_executable(bench_play_memory ${CMAKE_CURRENT_LIST_DIR}/soak/play_memory_bench.cpp)
target_link_libraries(bench_play_memory PRIVATE bench_soak_run fryer_host_desktop benchmark::benchmark_main)
fryer_target_warnings(bench_play_memory)
