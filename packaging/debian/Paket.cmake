# The program with its desktop entry, icons, AppStream data and the file type
# of its projects where Linux desktops look for them, and a Debian package of
# it whose library dependencies dpkg-shlibdeps computes, plus the font and
# Qt's German texts, which the program loads at run time; with the copyright,
# changelog and manual page that Debian's policy asks for.
include(GNUInstallDirs)
set(paket ${CMAKE_CURRENT_LIST_DIR})
set(kennung at.schneelast.schneelast)
install(TARGETS schneelast RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# One folder below the library folder, which ldconfig would otherwise be
# called for: the module is the program's own.
install(TARGETS druckdialog LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/schneelast/module)
install(FILES ${PROJECT_SOURCE_DIR}/app/${kennung}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/app/${kennung}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The program's icon in every size, for the program and, under the name of
# their type, for its project files (.schneelast).
function(installiere_symbol ordner name)
    foreach(groesse 16 24 32 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/assets/Symbol${groesse}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/${ordner}
                RENAME ${name}.png)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/assets/Symbol.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/${ordner}
            RENAME ${name}.svg)
endfunction()
installiere_symbol(apps ${kennung})
installiere_symbol(mimetypes application-x-schneelast-projekt)
# The file type itself. Installing is all: the triggers of shared-mime-info,
# desktop-file-utils and hicolor-icon-theme renew their caches whenever dpkg
# puts files into these folders, and a double-click then opens the project.
install(FILES ${PROJECT_SOURCE_DIR}/app/${kennung}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

# Debian wants both compressed with gzip -9n: no name or time stamp inside,
# so that the same sources give the same package.
foreach(datei changelog schneelast.1)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${datei}.gz
                       COMMAND gzip -9n -c ${paket}/${datei} > ${PROJECT_BINARY_DIR}/${datei}.gz
                       DEPENDS ${paket}/${datei} VERBATIM)
endforeach()
add_custom_target(paketdateien ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_BINARY_DIR}/schneelast.1.gz)
install(FILES ${paket}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/schneelast.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${paket}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME schneelast)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME schneelast)
set(CPACK_PACKAGE_CONTACT "Das schneelast-Team <schneelast@schneelast.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Schneelasten auf Dächern nach ÖNORM B 4013")
# Debian shows the long description as it stands: lines of at most 80
# characters, "." for an empty one.
set(CPACK_PACKAGE_DESCRIPTION [=[Ein Rechner für die Schneelast auf Dächern nach der österreichischen
Norm ÖNORM B 4013. Zur Schneelastzone und Seehöhe des Bauplatzes zeigt
er die Schneeregellast s0, zu Dachform und Dachneigung die nominelle
Schneelast auf dem Dach, bei jedem Tastendruck sofort.
.
Die Norm wurde Ende 2005 zurückgezogen. Das Programm dient zum
Nachprüfen von Tragwerken, die nach ihr bemessen wurden, nicht für neue
Entwürfe.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# A Debian revision: the package is built from the upstream sources.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
