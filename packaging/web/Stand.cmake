# Run by cmake --install after the page's other files: writes the manifest,
# then index.html and dienst.js with the stand of the build, a hash of every
# other file. The stand goes into the addresses of the files that the page
# loads itself, and names the service worker's cache.
# An install script runs under the policies of cmake_install.cmake; these
# stay its own.
cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW)
set(ziel ${CMAKE_INSTALL_PREFIX})
configure_file(${web}/manifest.webmanifest.in ${ziel}/manifest.webmanifest @ONLY)

file(GLOB dateien RELATIVE ${ziel} ${ziel}/*)
list(REMOVE_ITEM dateien index.html dienst.js)
list(FILTER dateien EXCLUDE REGEX "\\.(br|gz)$")
list(SORT dateien)
if(NOT schneelast.wasm IN_LIST dateien)
    message(FATAL_ERROR "Keine Seite in ${ziel}: cmake --install mit absolutem --prefix aufrufen")
endif()
set(summen "")
foreach(datei ${dateien})
    file(MD5 ${ziel}/${datei} summe)
    string(APPEND summen "${datei} ${summe}\n")
endforeach()
string(MD5 STAND "${summen}")
string(SUBSTRING ${STAND} 0 12 STAND)

set(mitStand schneelast.js schneelast.wasm laden.js bildschirm.js seite.css)
set(DATEIEN "'./'")
foreach(datei ${dateien})
    if(datei IN_LIST mitStand)
        string(APPEND DATEIEN ", '${datei}?${STAND}'")
    else()
        string(APPEND DATEIEN ", '${datei}'")
    endif()
endforeach()
# The page shows the progress against the size of the program as it arrives.
file(SIZE ${wasm} WASM_BYTES)
configure_file(${web}/index.html.in ${ziel}/index.html @ONLY)
configure_file(${web}/dienst.js.in ${ziel}/dienst.js @ONLY)
cmake_policy(POP)
