# The point shop: its packs, the store's successes paid once each, and the shop layer.
target_sources(fryer_game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/iap_type.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pack_purchases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_packs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_shop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/purchase_credits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/speedup_purchases.cpp
)
