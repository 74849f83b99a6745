# The desktop's side of the platform: HTTP on libcurl, pages read with gumbo, URLs opened with
# xdg-open, the data folder's one-copy lock on a lock file and the checks of the store file's
# place. The browser build has its own files for these (engine/web/web.cmake).
target_include_directories(engine PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/data_folder_lock_posix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_device_sink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_density_desktop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/html_flattening.cpp
  ${CMAKE_CURRENT_LIST_DIR}/html_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_style.cpp
  ${CMAKE_CURRENT_LIST_DIR}/store_place_posix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_view_text.cpp
)
target_link_libraries(engine PUBLIC CURL::libcurl PRIVATE PkgConfig::GUMBO)
