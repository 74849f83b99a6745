# The news ticker: reading its file, a frame of a scrolling strip, the change of caption.
add_executable(bench_ticker ${CMAKE_CURRENT_LIST_DIR}/ticker/telop_bench.cpp)
target_link_libraries(bench_ticker PRIVATE bench_common fryer_game fryer_host_desktop
  fryer_resources benchmark::benchmark_main)
target_compile_definitions(bench_ticker PRIVATE
  TELOP_SHIPPED_FILE="${PROJECT_SOURCE_DIR}/server/content/telop_android.txt")
fryer_target_warnings(bench_ticker)
