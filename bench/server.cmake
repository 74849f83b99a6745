# The maker's server: the cost of one answer over loopback, connection included.
add_executable(bench_server ${CMAKE_CURRENT_LIST_DIR}/server/maker_server_bench.cpp)
target_link_libraries(bench_server PRIVATE fryer_server PkgConfig::HTTPLIB benchmark::benchmark_main)
fryer_target_warnings(bench_server)

# The transfer service: a password hash at the deployment's cost and a whole transfer.
add_executable(bench_transfer ${CMAKE_CURRENT_LIST_DIR}/server/transfer_bench.cpp)
target_link_libraries(bench_transfer PRIVATE fryer_server nlohmann_json::nlohmann_json
                      benchmark::benchmark_main)
fryer_target_warnings(bench_transfer)
