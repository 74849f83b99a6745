# The host services of the desktop: what their answers cost the frame that asks.
add_executable(bench_host ${CMAKE_CURRENT_LIST_DIR}/host/network_check_bench.cpp)
target_link_libraries(bench_host PRIVATE fryer_host_desktop fryer_game benchmark::benchmark_main)
fryer_target_warnings(bench_host)
