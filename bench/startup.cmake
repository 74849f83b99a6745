# Start-up: from nothing to the first painted frame without a window.
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup/startup_bench.cpp)
target_link_libraries(bench_startup PRIVATE fryer_harness fryer_host_desktop
                                            benchmark::benchmark_main)
fryer_target_warnings(bench_startup)
