# The asset pack: the whole pack as the build makes it, and its heaviest single pieces.
add_executable(bench_assets ${CMAKE_CURRENT_LIST_DIR}/assets/asset_pack_bench.cpp)
target_link_libraries(bench_assets PRIVATE assetgen_core benchmark::benchmark_main)
target_compile_definitions(bench_assets PRIVATE
  FRYER_ASSET_MANIFEST="${PROJECT_SOURCE_DIR}/assets/manifest.tsv"
  FRYER_JAPANESE_FONT="${FRYER_JAPANESE_FONT}")
fryer_target_warnings(bench_assets)
