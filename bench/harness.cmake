# The scenario harness: what a second of scenario time costs, painted and unpainted.
add_executable(bench_harness ${CMAKE_CURRENT_LIST_DIR}/harness/scenario_frames_bench.cpp)
target_link_libraries(bench_harness PRIVATE fryer_harness fryer_host_desktop
                                            benchmark::benchmark_main)
fryer_target_warnings(bench_harness)
