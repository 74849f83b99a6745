# The soak's year of play: simulated play-days per wall second.
add_executable(bench_soak ${CMAKE_CURRENT_LIST_DIR}/soak/soak_bench.cpp)
target_link_libraries(bench_soak PRIVATE fryer_soak fryer_host_desktop benchmark::benchmark_main)
fryer_target_warnings(bench_soak)

# The resident memory of a long run of play, with the harness's recorders and without.
add_executable(bench_play_memory ${CMAKE_CURRENT_LIST_DIR}/soak/play_memory_bench.cpp)
target_link_libraries(bench_play_memory PRIVATE fryer_soak fryer_host_desktop benchmark::benchmark_main)
fryer_target_warnings(bench_play_memory)
