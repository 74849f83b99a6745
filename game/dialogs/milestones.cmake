# The fryer's milestone and luck rewards.
target_sources(fryer_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/collection_banner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lucky_amount_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lucky_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/milestone_looks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/milestone_rewards.cpp)
