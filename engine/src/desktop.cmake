# The desktop's side of the platform: HTTP on libcurl, pages read with gumbo, URLs opened with
# xdg-open. The browser build has its own files for these (engine/web/web.cmake).
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/desktop_device_sink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/html_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_client.cpp
)
target_link_libraries(engine PUBLIC CURL::libcurl PRIVATE PkgConfig::GUMBO)
