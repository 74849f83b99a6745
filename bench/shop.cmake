# The point shop and the wallpaper gallery: building the gallery, opening the shop.
add_executable(bench_shop ${CMAKE_CURRENT_LIST_DIR}/shop/shop_bench.cpp)
target_link_libraries(bench_shop PRIVATE bench_common fryer_game fryer_host_desktop
  fryer_resources benchmark::benchmark_main)
fryer_target_warnings(bench_shop)
