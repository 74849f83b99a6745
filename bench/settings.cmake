# The game reset's confirming frame: the catalogue put back and committed at once.
add_executable(bench_settings ${CMAKE_CURRENT_LIST_DIR}/settings/game_reset_bench.cpp)
target_link_libraries(bench_settings PRIVATE fryer_game benchmark::benchmark_main)
fryer_target_warnings(bench_settings)
