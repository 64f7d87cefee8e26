# schneelast.exe and beside it exactly what it loads: the Qt libraries and
# plugins, Qt's German texts, the MinGW runtime. cmake --build build-windows --target package makes the installer
# (NSIS, for the current user, no administrator rights) and a ZIP of the same
# files.
set(windows ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS schneelast RUNTIME DESTINATION .)
install(TARGETS druckdialog LIBRARY DESTINATION .)
# Qt 6.4 builds the Windows printing into Qt6PrintSupport itself, no plugin.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              $<TARGET_FILE:Qt6::PrintSupport> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# Qt finds its plugins and texts beside the program, wherever it is installed.
install(FILES ${windows}/qt.conf DESTINATION .)
# Qt's German texts are the same file on every platform; Debian ships them.
find_file(qt_deutsch qtbase_de.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${qt_deutsch} DESTINATION .)
foreach(laufzeit libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${laufzeit}
                    OUTPUT_VARIABLE datei OUTPUT_STRIP_TRAILING_WHITESPACE)
    install(FILES ${datei} DESTINATION .)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LIZENZ.txt)
install(FILES ${windows}/Qt-Lizenz.txt ${QT6_INSTALL_PREFIX}/LICENSES/LGPL-3.0-only.txt
              ${QT6_INSTALL_PREFIX}/LICENSES/GPL-3.0-only.txt DESTINATION Qt-Lizenz)
# The report's font, compiled into the program, under its licence as
# Debian's package states it.
install(FILES /usr/share/doc/fonts-liberation/copyright DESTINATION . RENAME Schriften-Lizenz.txt)
# The PDF library and zlib, compiled into the program.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/haru/Lizenz.txt DESTINATION . RENAME PDF-Bibliothek-Lizenz.txt)

# CPack's NSIS script asks for administrator rights and installs for all users
# when it has them. This one installs for the current user only, without
# asking: into the user's own program folder, the uninstaller and the project
# files' type (Dateityp.nsh) into HKCU. And it is a 64-bit installer, which
# 64-bit Windows (and Wine) run without their 32-bit layer.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in vorlage)
string(REPLACE "RequestExecutionLevel admin" "RequestExecutionLevel user" vorlage "${vorlage}")
string(REPLACE "SetShellVarContext all" "SetShellVarContext current" vorlage "${vorlage}")
string(REPLACE "$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@" "@CPACK_NSIS_INSTALL_ROOT@\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
       vorlage "${vorlage}")
string(REPLACE "!include \"MUI.nsh\"" "Target amd64-unicode\n  !include \"MUI.nsh\"\n  !include \"${windows}/Dateityp.nsh\""
       vorlage "${vorlage}")
file(WRITE ${PROJECT_BINARY_DIR}/nsis/NSIS.template.in "${vorlage}")
set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/nsis)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME schneelast)
set(CPACK_PACKAGE_VENDOR "Das schneelast-Team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Schneelasten auf Dächern nach ÖNORM B 4013")
set(CPACK_PACKAGE_FILE_NAME schneelast-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Schneelast)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Schneelast)
set(CPACK_PACKAGE_EXECUTABLES schneelast Schneelast)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/Symbol.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/Symbol.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME schneelast.exe)
set(CPACK_NSIS_DISPLAY_NAME Schneelast)
set(CPACK_NSIS_PACKAGE_NAME Schneelast)
set(CPACK_NSIS_UNINSTALL_NAME Deinstallieren)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro DateitypEintragen")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro DateitypAustragen")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
