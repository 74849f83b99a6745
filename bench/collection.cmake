# The collection book: building its two screens and a frame of the overview while it scrolls.
add_executable(bench_collection ${CMAKE_CURRENT_LIST_DIR}/collection/collection_bench.cpp)
target_link_libraries(bench_collection PRIVATE bench_common fryer_game fryer_host_desktop
  fryer_resources benchmark::benchmark_main)
fryer_target_warnings(bench_collection)
