# Widget benchmarks: reading page text, a flinging scroll view's frame.
add_executable(bench_widgets
  ${CMAKE_CURRENT_LIST_DIR}/widgets/page_text_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widgets/scroll_frame_bench.cpp
)
# The page reader is private to the engine.
target_include_directories(bench_widgets PRIVATE ${PROJECT_SOURCE_DIR}/engine/src
                           ${PROJECT_SOURCE_DIR}/engine/desktop)
target_link_libraries(bench_widgets PRIVATE engine benchmark::benchmark_main)
fryer_target_warnings(bench_widgets)
