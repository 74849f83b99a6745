# Makes the site folder of the page: fryer.html as "index.html", and the script, wasm, resource
# packs and their index under names carrying their content's hash ("fryer.<hash>.js"), so that
# a server may let browsers keep them for good while the page itself is always asked for again.
# cmake -DBUILT=<folder of fryer.html> -DSITE=<site folder> -DPACKS=<packs folder>
#   -P stamp_site.cmake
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

file(READ ${BUILT}/fryer.html page)
string(REPLACE "\"fryer.js\"" "\"${script_name}\"" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
