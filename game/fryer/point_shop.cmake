# The point shop: its packs, the purchases waiting for the store and the shop layer.
target_sources(fryer_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/iap_type.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pack_purchases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_packs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_shop.cpp
)
