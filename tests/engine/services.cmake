# Tests of the engine's platform services (store, HTTP, files, log, clock, audio, device,
# purchases).
add_executable(engine_services_tests
  ${CMAKE_CURRENT_LIST_DIR}/services/audio_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/data_folder_lock_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/device_clock_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/device_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/file_utils_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/http_client_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/kv_store_crash_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/kv_store_problem_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/kv_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/log_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/main_thread_queue_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/panel_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/purchase_service_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/services/random_test.cpp
)
target_include_directories(engine_services_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
target_link_libraries(engine_services_tests PRIVATE engine GTest::gtest_main PkgConfig::HTTPLIB)
fryer_target_warnings(engine_services_tests)
gtest_discover_tests(engine_services_tests
  PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
