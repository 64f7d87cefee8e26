; The project files (.schneelast) open with the program on a double-click,
; for the user who installs it: the extension and its type under
; HKCU\Software\Classes, which Windows reads as part of HKEY_CLASSES_ROOT,
; so that no administrator rights are needed. The type's icon is the
; program's own; "%1" hands the file over with the spaces in its path.

!define DATEITYP "Schneelast.Projekt"

!macro DateitypEintragen
  WriteRegStr HKCU "Software\Classes\.schneelast" "" "${DATEITYP}"
  WriteRegStr HKCU "Software\Classes\${DATEITYP}" "" "Schneelast-Projekt"
  WriteRegStr HKCU "Software\Classes\${DATEITYP}\DefaultIcon" "" "$INSTDIR\schneelast.exe,0"
  WriteRegStr HKCU "Software\Classes\${DATEITYP}\shell\open\command" "" '"$INSTDIR\schneelast.exe" "%1"'
  ; Explorer shows the new icon at once, not after the next login.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

!macro DateitypAustragen
  ; The extension only where it still names this type: another program may
  ; have taken it over since.
  Push $0
  ReadRegStr $0 HKCU "Software\Classes\.schneelast" ""
  StrCmp $0 "${DATEITYP}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.schneelast"
  Pop $0
  DeleteRegKey HKCU "Software\Classes\${DATEITYP}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend
