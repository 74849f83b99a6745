# The browser page's side of the platform: HTTP on the browser's fetch, web views as frames of
# the page, the resources in packs fetched when first needed, the page's frames and visibility,
# IndexedDB for the store's folder, vibration and tabs, the one-tab rule (the page's own Web
# Lock). A C++ file with a browser side has it in a script library next to it.
set(FRYER_ENGINE_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
target_sources(engine PRIVATE
  ${FRYER_ENGINE_WEB_DIR}/asset_packs.cpp
  ${FRYER_ENGINE_WEB_DIR}/browser_storage.cpp
  ${FRYER_ENGINE_WEB_DIR}/data_folder_lock_web.cpp
  ${FRYER_ENGINE_WEB_DIR}/drawing_density_web.cpp
  ${FRYER_ENGINE_WEB_DIR}/http_client_fetch.cpp
  ${FRYER_ENGINE_WEB_DIR}/page_keyboard.cpp
  ${FRYER_ENGINE_WEB_DIR}/store_place_web.cpp
  ${FRYER_ENGINE_WEB_DIR}/web_device_sink.cpp
  ${FRYER_ENGINE_WEB_DIR}/web_page.cpp
  ${FRYER_ENGINE_WEB_DIR}/web_view_frame.cpp
)
foreach(library asset_packs drawing_density http_fetch page_device page_keyboard page_life
    page_storage web_view_frame)
  target_link_options(engine PUBLIC "SHELL:--js-library ${FRYER_ENGINE_WEB_DIR}/${library}.js")
  set_property(TARGET engine APPEND PROPERTY INTERFACE_LINK_DEPENDS
    ${FRYER_ENGINE_WEB_DIR}/${library}.js)
endforeach()
# The page's IndexedDB folders, for a program whose page mounts its save folder with
# engineStorage.mount.
set(FRYER_BROWSER_STORAGE_LOADER ${FRYER_ENGINE_WEB_DIR}/page_storage_start.js CACHE INTERNAL
    "Script run before main that keeps folders of the page on IndexedDB")
# The page's loader of the packs, for a program that calls fetchAssetPacksWhenNeeded.
set(FRYER_ASSET_PACKS_LOADER ${FRYER_ENGINE_WEB_DIR}/asset_packs_start.js CACHE INTERNAL
    "Script run before main that fills the resource folders from their packs")
