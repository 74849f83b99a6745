# Engine benchmarks: one frame of the engine's update over a small scene.
add_executable(bench_engine
  ${CMAKE_CURRENT_LIST_DIR}/engine/frame_update_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine/touch_dispatch_bench.cpp
)
target_link_libraries(bench_engine PRIVATE engine benchmark::benchmark_main)
fryer_target_warnings(bench_engine)
