# The headless harness's sources, shared by the desktop's fryer_harness and the browser's
# screen tour page, which put the platform's part of the session beside them (the desktop's
# session_server.cpp and commands_server.cpp, the page's session_page.cpp).
set(FRYER_HARNESS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(FRYER_HARNESS_SOURCES)
foreach(file
    command_sets command_support command_table commands_colour commands_device commands_data commands_dialog
    commands_expect commands_finger commands_host commands_kept commands_look commands_pictures
    commands_minigame commands_painted commands_process commands_store commands_touch
    commands_widget_state demo_scene frame_stats_file frame_skipping_backend node_finder
    scenario_runner scene_dump session store_faults store_values tokenizer virtual_clock)
  list(APPEND FRYER_HARNESS_SOURCES ${FRYER_HARNESS_DIR}/${file}.cpp)
endforeach()
