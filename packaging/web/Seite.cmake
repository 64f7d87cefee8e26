# The page: schneelast.js and schneelast.wasm with the page that loads them,
# the symbol, the favicon and the licences. cmake --install build-wasm
# --prefix build-web gathers them; web.sh adds the compressed copies.
set(web ${CMAKE_CURRENT_LIST_DIR})

# The licences page: the program's, Qt's (linked in statically, so it says how
# to relink) and that of the fonts, as Debian's package states it.
function(als_html datei ergebnis)
    file(READ ${datei} text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()
als_html(${PROJECT_SOURCE_DIR}/LICENSE LIZENZ)
als_html(${QT6_INSTALL_PREFIX}/LICENSES/LGPL-3.0-only.txt LGPL)
als_html(${QT6_INSTALL_PREFIX}/LICENSES/GPL-3.0-only.txt GPL)
# The changes to Qt, as the Qt folder keeps them beside its licences.
file(GLOB aenderungen ${QT6_INSTALL_PREFIX}/LICENSES/*.patch)
set(QT_AENDERUNGEN "")
foreach(aenderung ${aenderungen})
    get_filename_component(name ${aenderung} NAME)
    als_html(${aenderung} text)
    string(APPEND QT_AENDERUNGEN "<h3>Änderung an Qt: packaging/web/${name}</h3>\n<pre>${text}</pre>\n")
endforeach()
als_html(/usr/share/doc/fonts-liberation/copyright SCHRIFTEN)
file(READ /usr/share/doc/fonts-liberation/copyright schriften_lizenz)
# Liberation 1 is under the GPL 2 with a font exception, Liberation 2 under the
# SIL Open Font License; Debian's copyright file names the GPL 2 by its path.
if(schriften_lizenz MATCHES "/usr/share/common-licenses/GPL-2")
    als_html(/usr/share/common-licenses/GPL-2 GPL2)
    set(SCHRIFTEN "${SCHRIFTEN}</pre>\n<h3>GNU General Public License, Version 2</h3>\n<pre>${GPL2}")
endif()
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev OUTPUT_VARIABLE QT_PAKET OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND dpkg-query -W -f=\${Version} fonts-liberation OUTPUT_VARIABLE SCHRIFTEN_PAKET OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${web}/lizenzen.html.in ${PROJECT_BINARY_DIR}/lizenzen.html @ONLY)

set(TITEL "Schnee- und Eislasten  (ÖNorm B 4013)")
# The windows' sizes, as the program has them, for the page's screen and for
# the tests and benchmarks that find the windows on it.
file(STRINGS ${PROJECT_SOURCE_DIR}/ui/Fenstermasse.h masse REGEX "Groesse{")
foreach(zeile ${masse})
    string(REGEX MATCH "(form[12])Groesse{([0-9]+), ([0-9]+)}" gefunden "${zeile}")
    string(TOUPPER ${CMAKE_MATCH_1} fenster)
    set(${fenster}_BREITE ${CMAKE_MATCH_2})
    set(${fenster}_HOEHE ${CMAKE_MATCH_3})
endforeach()
if(NOT FORM1_BREITE OR NOT FORM2_BREITE)
    message(FATAL_ERROR "ui/Fenstermasse.h nennt die Fenstergrößen nicht")
endif()
# The title bars are the page's, in the windows' font where the system lacks
# it: the program's subset (app/CMakeLists.txt).
set(schrift_seite ${PROJECT_BINARY_DIR}/app/SchneelastSans-Regular.ttf)
install(FILES $<TARGET_FILE_DIR:schneelast>/schneelast.js $<TARGET_FILE_DIR:schneelast>/schneelast.wasm
              ${web}/laden.js ${web}/bildschirm.js ${web}/seite.css
              ${PROJECT_SOURCE_DIR}/assets/Symbol.svg ${PROJECT_SOURCE_DIR}/assets/Symbol192.png
              ${PROJECT_SOURCE_DIR}/assets/Symbol512.png ${schrift_seite}
              ${PROJECT_BINARY_DIR}/lizenzen.html DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/assets/Favicon.ico DESTINATION . RENAME favicon.ico)
# The page, its manifest and its service worker, written once every other
# file is in place (Stand.cmake).
install(CODE "
    set(web \"${web}\")
    set(wasm \"$<TARGET_FILE_DIR:schneelast>/schneelast.wasm\")
    set(TITEL \"${TITEL}\")
    set(FORM1_BREITE ${FORM1_BREITE})
    set(FORM1_HOEHE ${FORM1_HOEHE})
    set(FORM2_BREITE ${FORM2_BREITE})
    set(FORM2_HOEHE ${FORM2_HOEHE})
")
install(SCRIPT ${web}/Stand.cmake)
