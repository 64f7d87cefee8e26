# Run by cmake --install after the page's other files: writes the manifest,
# the stylesheet, then index.html and dienst.js with the stand of the build,
# a hash of every other file and of their templates, and gives every file
# the page loads the stand in its name, so that no cache can mix the files
# of two builds. The stand names the service worker's cache too.
# An install script runs under the policies of cmake_install.cmake; these
# stay its own.
cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW)
set(ziel ${CMAKE_INSTALL_PREFIX})
file(GLOB dateien RELATIVE ${ziel} ${ziel}/*)
list(REMOVE_ITEM dateien index.html dienst.js manifest.webmanifest)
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
foreach(vorlage manifest.webmanifest.in seite.css.in anfang.js.in index.html.in dienst.js.in)
    file(MD5 ${web}/${vorlage} summe)
    string(APPEND summen "${vorlage} ${summe}\n")
endforeach()
string(MD5 STAND "${summen}")
string(SUBSTRING ${STAND} 0 12 STAND)
# The texts from the core's tables (Seitentexte.cpp).
include(${seitentexte})
# The installed app's name as a home screen or a task bar shows it, with one
# blank: the window title's two are the desktop's, which the page's title and
# heading keep.
string(REPLACE "  " " " NAME "${TITEL}")
configure_file(${web}/manifest.webmanifest.in ${ziel}/manifest.webmanifest @ONLY)
list(APPEND dateien manifest.webmanifest)
list(SORT dateien)

# Every file the page loads carries the stand in its name, seite.<stand>.js:
# a page left open from an earlier build never gets this build's file under
# its old name, and the server may keep both. Only the page, its worker, the
# licences and the icon the licences name keep their names. The templates
# write a file's address as name.ext?@STAND@; written out, that becomes its
# name with the stand.
set(benannt "")
foreach(datei ${dateien})
    if(datei STREQUAL "lizenzen.html" OR datei STREQUAL "favicon.ico")
        list(APPEND benannt ${datei})
    else()
        string(REGEX REPLACE "^(.*)\\.([^.]+)$" "\\1.${STAND}.\\2" neu ${datei})
        file(RENAME ${ziel}/${datei} ${ziel}/${neu})
        list(APPEND benannt ${neu})
    endif()
endforeach()
function(mit_stand datei)
    file(READ ${datei} text)
    string(REGEX REPLACE "([A-Za-z0-9@_-]+)\\.([A-Za-z0-9]+)\\?${STAND}" "\\1.${STAND}.\\2" text "${text}")
    file(WRITE ${datei} "${text}")
endfunction()

# What the service worker keeps of a build: first what the first view has
# just fetched, and the licences; once the first view stands, the help's
# pictures and the report's PDF module, which only the help and the first
# report need. Not the manifest's screenshots, which only a browser's
# install dialog shows, online.
set(DATEIEN "'./'")
set(spaeter "")
foreach(datei ${benannt})
    if(datei MATCHES "^Ansicht")
        continue()
    elseif(datei MATCHES "^(Tafel|berichtsdatei)")
        list(APPEND spaeter "'${datei}'")
    else()
        string(APPEND DATEIEN ", '${datei}'")
    endif()
endforeach()
list(JOIN spaeter ", " SPAETER)
# The stylesheet and the start go into the page: the first window waits for
# no second file. The page's security policy names each by its hash.
#   eingebettet(<template> <file> <text variable> <hash variable>)
function(eingebettet vorlage datei text hash)
    configure_file(${web}/${vorlage} ${ziel}/${datei} @ONLY)
    mit_stand(${ziel}/${datei})
    file(READ ${ziel}/${datei} inhalt)
    if(datei MATCHES "\\.js$")
        string(REGEX REPLACE "(^|\n) *//[^\n]*" "" inhalt "${inhalt}")
        string(STRIP "${inhalt}" inhalt)
        file(WRITE ${ziel}/${datei} "${inhalt}")
    endif()
    execute_process(COMMAND ${python} -c "import base64, hashlib, sys; print(base64.b64encode(hashlib.sha256(sys.stdin.buffer.read()).digest()).decode())"
                    INPUT_FILE ${ziel}/${datei} OUTPUT_VARIABLE summe OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${ziel}/${datei})
    set(${text} "${inhalt}" PARENT_SCOPE)
    set(${hash} "${summe}" PARENT_SCOPE)
endfunction()
eingebettet(seite.css.in seite.css STIL STILHASH)
eingebettet(anfang.js.in anfang.js ANFANG ANFANGHASH)
configure_file(${web}/index.html.in ${ziel}/index.html @ONLY)
configure_file(${web}/dienst.js.in ${ziel}/dienst.js @ONLY)
foreach(datei index.html manifest.${STAND}.webmanifest)
    mit_stand(${ziel}/${datei})
endforeach()
cmake_policy(POP)
