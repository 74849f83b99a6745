# Makes the site folder of the page: fryer.html as "index.html", and the script, wasm, resource
# packs and their index under names carrying their content's hash ("fryer.<hash>.js"), so that
# a server may let browsers keep them for good while the page itself is always asked for again.
# Beside them: the icons and the web app manifest, named the same way, the service worker
# that keeps them all (stamp_worker.cmake), and a gzip copy of each file that compresses.
# cmake -DBUILT=<folder of fryer.html> -DSITE=<site folder> -DPACKS=<packs folder>
#   -DICONS=<icons folder> -DPAGE_SOURCES=<this folder> -P stamp_site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

function(hashed_name hash extension out)
  string(SUBSTRING ${hash} 0 16 hash)
  set(${out} "fryer.${hash}.${extension}" PARENT_SCOPE)
endfunction()

file(READ ${BUILT}/fryer.js script)
file(SHA256 ${BUILT}/fryer.wasm hash)
hashed_name(${hash} wasm name)
file(COPY_FILE ${BUILT}/fryer.wasm ${SITE}/${name})
string(REPLACE "fryer.wasm" "${name}" script "${script}")

# The packs are named by their hash already (asset_packs.py); their index is named here.
file(GLOB packs ${PACKS}/*.pack)
file(COPY ${packs} DESTINATION ${SITE})
file(SHA256 ${PACKS}/assets.json hash)
string(SUBSTRING ${hash} 0 16 hash)
file(COPY_FILE ${PACKS}/assets.json ${SITE}/assets.${hash}.json)
string(REPLACE "\"assets.json\"" "\"assets.${hash}.json\"" script "${script}")
string(SHA256 hash "${script}")
hashed_name(${hash} js script_name)
file(WRITE ${SITE}/${script_name} "${script}")

# The icons; the manifest and the page name them by their hashed names.
file(READ ${BUILT}/fryer.html page)
file(READ ${PAGE_SOURCES}/manifest.webmanifest manifest)
file(GLOB icons RELATIVE ${ICONS} ${ICONS}/*.png)
foreach(icon IN LISTS icons)
  file(SHA256 ${ICONS}/${icon} hash)
  string(SUBSTRING ${hash} 0 16 hash)
  string(REGEX REPLACE "\\.png$" ".${hash}.png" name ${icon})
  file(COPY_FILE ${ICONS}/${icon} ${SITE}/${name})
  string(REPLACE "\"${icon}\"" "\"${name}\"" manifest "${manifest}")
  string(REPLACE "\"${icon}\"" "\"${name}\"" page "${page}")
endforeach()
string(SHA256 hash "${manifest}")
hashed_name(${hash} webmanifest manifest_name)
string(REPLACE "fryer." "manifest." manifest_name ${manifest_name})
file(WRITE ${SITE}/${manifest_name} "${manifest}")
string(REPLACE "\"manifest.webmanifest\"" "\"${manifest_name}\"" page "${page}")

string(REPLACE "\"fryer.js\"" "\"${script_name}\"" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

execute_process(COMMAND ${CMAKE_COMMAND} -DSITE=${SITE} -DWORKER=${PAGE_SOURCES}/service_worker.js
                  -P ${PAGE_SOURCES}/stamp_worker.cmake
                COMMAND_ERROR_IS_FATAL ANY)

# What nginx compresses on the fly, fryer-server sends from these copies; a copy that saves
# little (a pack of pictures, compressed already) is not kept.
file(GLOB compressible ${SITE}/*.js ${SITE}/*.wasm ${SITE}/*.json ${SITE}/*.pack ${SITE}/*.html)
foreach(file IN LISTS compressible)
  file(ARCHIVE_CREATE OUTPUT ${file}.gz PATHS ${file} FORMAT raw COMPRESSION GZip
       COMPRESSION_LEVEL 9)
  file(SIZE ${file} size)
  file(SIZE ${file}.gz compressed_size)
  math(EXPR compressed_size "${compressed_size} * 10")
  math(EXPR size "${size} * 9")
  if(compressed_size GREATER_EQUAL size)
    file(REMOVE ${file}.gz)
  endif()
endforeach()
