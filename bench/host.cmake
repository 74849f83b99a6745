# The host services of the desktop: what their answers cost the frame that asks, and what a
# network check still waiting costs the game's end.
add_executable(bench_host ${CMAKE_CURRENT_LIST_DIR}/host/network_check_bench.cpp)
target_include_directories(bench_host PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
target_link_libraries(bench_host PRIVATE fryer_host_desktop fryer_game benchmark::benchmark_main)
fryer_target_warnings(bench_host)
