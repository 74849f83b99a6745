# The store: a harvest's change and commit, against rewriting a whole preferences file; a commit
# on a file another program holds.
add_executable(bench_store ${CMAKE_CURRENT_LIST_DIR}/store/store_bench.cpp)
target_link_libraries(bench_store PRIVATE engine benchmark::benchmark_main)
fryer_target_warnings(bench_store)
