# store, http, files, log, audio, device, purchases
target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/audio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audio_sdl_mixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device.cpp
  ${CMAKE_CURRENT_LIST_DIR}/device_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_utils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/http_request_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kv_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_thread_queue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_store.cpp
  ${CMAKE_CURRENT_LIST_DIR}/purchase_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/store_ledger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/store_problem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_address.cpp
)
target_link_libraries(engine PUBLIC SQLite::SQLite3 SDL2::SDL2 SDL2_mixer::SDL2_mixer)
