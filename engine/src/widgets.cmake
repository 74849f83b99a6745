# scroll view, page view, slider, progress bar, web view (whose page the platform shows:
# desktop.cmake, web/web.cmake)
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/scroll_axis.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velocity_tracker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scroll_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_bar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/slider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/link_address.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_view.cpp
)
