# The wallpaper gallery: its warning, the grid of tiles and saving a wallpaper to the device.
target_sources(fryer_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/wallpaper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wallpaper_agree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wallpaper_item.cpp)
