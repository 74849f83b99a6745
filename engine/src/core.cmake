# nodes, actions, scheduler, touch, events, director
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/node_registry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_handle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_walk_scope.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/node_actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layer_color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/particle_burst.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_item.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/touch_dispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/event_dispatcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/director.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_field.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_stats.cpp
)
# actions, eases and the scheduler
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/scheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/action.cpp
  ${CMAKE_CURRENT_LIST_DIR}/action_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/action_interval.cpp
  ${CMAKE_CURRENT_LIST_DIR}/action_tween.cpp
  ${CMAKE_CURRENT_LIST_DIR}/action_instant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/action_composite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/easing_curves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ease_actions.cpp
)
