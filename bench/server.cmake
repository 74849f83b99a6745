# The maker's server: the cost of one answer over loopback, connection included.
add_executable(bench_server ${CMAKE_CURRENT_LIST_DIR}/server/maker_server_bench.cpp)
target_link_libraries(bench_server PRIVATE fryer_server PkgConfig::HTTPLIB benchmark::benchmark_main)
fryer_target_warnings(bench_server)
