# Makes the site folder of the page: fryer.html as "index.html", and the script, wasm and data
# under names carrying their content's hash ("fryer.<hash>.js"), so that a server may let
# browsers keep them for good while the page itself is always asked for again.
# cmake -DBUILT=<folder of fryer.html> -DSITE=<site folder> -P stamp_site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

function(hashed_name hash extension out)
  string(SUBSTRING ${hash} 0 16 hash)
  set(${out} "fryer.${hash}.${extension}" PARENT_SCOPE)
endfunction()

file(READ ${BUILT}/fryer.js script)
foreach(extension wasm data)
  file(SHA256 ${BUILT}/fryer.${extension} hash)
  hashed_name(${hash} ${extension} name)
  file(COPY_FILE ${BUILT}/fryer.${extension} ${SITE}/${name})
  string(REPLACE "fryer.${extension}" "${name}" script "${script}")
endforeach()
string(SHA256 hash "${script}")
hashed_name(${hash} js script_name)
file(WRITE ${SITE}/${script_name} "${script}")

file(READ ${BUILT}/fryer.html page)
string(REPLACE "\"fryer.js\"" "\"${script_name}\"" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
