# Run by cmake --install after the page's other files: writes the manifest,
# the stylesheet (whose fonts carry the stand), then index.html and dienst.js
# with the stand of the build, a hash of every other file and of their
# templates. The stand goes into the address of every file but the page,
# so that no cache can mix the files of two builds, and names the service
# worker's cache.
# An install script runs under the policies of cmake_install.cmake; these
# stay its own.
cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW)
set(ziel ${CMAKE_INSTALL_PREFIX})
file(GLOB dateien RELATIVE ${ziel} ${ziel}/*)
list(REMOVE_ITEM dateien index.html dienst.js manifest.webmanifest seite.css)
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
foreach(vorlage manifest.webmanifest.in seite.css.in index.html.in dienst.js.in)
    file(MD5 ${web}/${vorlage} summe)
    string(APPEND summen "${vorlage} ${summe}\n")
endforeach()
string(MD5 STAND "${summen}")
string(SUBSTRING ${STAND} 0 12 STAND)
configure_file(${web}/manifest.webmanifest.in ${ziel}/manifest.webmanifest @ONLY)
configure_file(${web}/seite.css.in ${ziel}/seite.css @ONLY)
list(APPEND dateien seite.css)
list(SORT dateien)

# What the service worker keeps of a build once the page has fetched it: all
# but the help's pictures, which it keeps once the help has shown them.
set(DATEIEN "'./', 'manifest.webmanifest?${STAND}'")
foreach(datei ${dateien})
    if(NOT datei MATCHES "^Tafel")
        string(APPEND DATEIEN ", '${datei}?${STAND}'")
    endif()
endforeach()
configure_file(${web}/index.html.in ${ziel}/index.html @ONLY)
configure_file(${web}/dienst.js.in ${ziel}/dienst.js @ONLY)
cmake_policy(POP)
