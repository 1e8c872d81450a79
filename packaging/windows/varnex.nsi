; Varnex's Windows installer. scripts/package makes it from the installed tree:
;   makensis -DVERSION=3.0.0.12 -DFILES=<cmake --install prefix> -DICON=<MAINICON.ico>
;            -DOUTFILE=<setup.exe> varnex.nsi
; It installs for the current user, without administrator rights: the programs in
; %LOCALAPPDATA%\Programs\Varnex, the word lists in its wordlists folder, the shortcut in the
; user's Start menu, the uninstaller under the user's Apps.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Varnex"
!define PUBLISHER "The Varnex project"

Name "Varnex"
BrandingText "Varnex ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Varnex"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Varnex"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "Varnex ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Varnex"
!define MUI_FINISHPAGE_RUN_FUNCTION StartVarnex
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Varnex reads its word lists from the folder it starts in.
Function StartVarnex
  SetOutPath "$INSTDIR\wordlists"
  Exec '"$INSTDIR\varnex.exe"'
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "${FILES}\varnex.exe"
  File "${FILES}\varnex-batch.exe"
  File "${FILES}\LICENSE.txt"
  File "${FILES}\WORDLIST-SOURCES.md"
  SetOutPath "$INSTDIR\wordlists"
  File "${FILES}\wordlists\males.txt"
  File "${FILES}\wordlists\females.txt"
  File "${FILES}\wordlists\last.txt"
  File "${FILES}\wordlists\cities.txt"
  File "${FILES}\wordlists\areas.txt"
  File "${FILES}\wordlists\streets.txt"
  File "${FILES}\wordlists\domains.txt"
  File "${FILES}\wordlists\dom_exts.txt"
  File "${FILES}\wordlists\places.txt"
  File "${FILES}\wordlists\country.txt"
  File /r "${FILES}\wordlists\fr"
  File /r "${FILES}\wordlists\de"
  File /r "${FILES}\wordlists\it"
  File /r "${FILES}\wordlists\au"
  File /r "${FILES}\wordlists\in"
  File /r "${FILES}\wordlists\ch"
  ; A shortcut's working folder is the output folder when it is made: the word lists.
  CreateShortcut "$SMPROGRAMS\Varnex.lnk" "$INSTDIR\varnex.exe"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Varnex"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\varnex.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "https://varnex.org/"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there goes: a list the user added to the folders stays, and
; so do the folders holding it.
Section "Uninstall"
  Delete "$SMPROGRAMS\Varnex.lnk"
  Delete "$INSTDIR\wordlists\males.txt"
  Delete "$INSTDIR\wordlists\females.txt"
  Delete "$INSTDIR\wordlists\last.txt"
  Delete "$INSTDIR\wordlists\cities.txt"
  Delete "$INSTDIR\wordlists\areas.txt"
  Delete "$INSTDIR\wordlists\streets.txt"
  Delete "$INSTDIR\wordlists\domains.txt"
  Delete "$INSTDIR\wordlists\dom_exts.txt"
  Delete "$INSTDIR\wordlists\places.txt"
  Delete "$INSTDIR\wordlists\country.txt"
  RMDir /r "$INSTDIR\wordlists\fr"
  RMDir /r "$INSTDIR\wordlists\de"
  RMDir /r "$INSTDIR\wordlists\it"
  RMDir /r "$INSTDIR\wordlists\au"
  RMDir /r "$INSTDIR\wordlists\in"
  RMDir /r "$INSTDIR\wordlists\ch"
  RMDir "$INSTDIR\wordlists"
  Delete "$INSTDIR\varnex.exe"
  Delete "$INSTDIR\varnex-batch.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\WORDLIST-SOURCES.md"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
