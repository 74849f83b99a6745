# Drawing: whole frames into the headless software canvas at 640 x 1136.
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/render/render_bench.cpp)
target_link_libraries(bench_render PRIVATE engine benchmark::benchmark_main)
fryer_target_warnings(bench_render)
