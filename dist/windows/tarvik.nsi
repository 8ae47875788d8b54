; The Windows installer: the game into Program Files, a Start-menu entry and
; an uninstaller in the system's list of programs. The record lives in
; %APPDATA%\Tarvik, made by the game itself: neither an upgrade nor the
; uninstaller touches it.
;   makensis -DVERSION=1.1 -DGAME_DIR=<the Windows game folder> -DRECORD=<the starting Rec.dat>
;            -DOUT_FILE=<setup.exe> -DICON=<tarvik.ico> tarvik.nsi
; A 64-bit installer for a 64-bit game (and Wine without its 32-bit half runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "x64.nsh"
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvik"

Name "Tarvik ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\Tarvik"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  SetRegView 64
  ; The player's language, as the game itself picks it.
  System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
  IntOp $0 $0 & 0x3FF
  StrCmp $0 25 0 +2  ; LANG_RUSSIAN
    StrCpy $LANGUAGE 1049
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Tarvik"
  SetOutPath "$INSTDIR"
  ; An upgrade replaces the program and its data; the record is elsewhere.
  File "${GAME_DIR}\tarvik.exe"
  File "${GAME_DIR}\Levels.dat"
  File "${RECORD}"
  File "${GAME_DIR}\README.txt"
  SetOutPath "$INSTDIR\Sound"
  File "${GAME_DIR}\Sound\*.wav"
  SetOutPath "$INSTDIR\Fonts"
  File "${GAME_DIR}\Fonts\*.ttf"
  SetOutPath "$INSTDIR\Licences"
  File "${GAME_DIR}\Licences\*.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Started from its own folder the game would take that folder for a game
  ; folder and keep the record there: the entry starts it in the player's home.
  SetShellVarContext all
  SetOutPath "$PROFILE"
  CreateShortcut "$SMPROGRAMS\Tarvik.lnk" "$INSTDIR\tarvik.exe" "" "$INSTDIR\tarvik.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tarvik"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarvik.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; Only what the installer put there; %APPDATA%\Tarvik (the record) stays.
  Delete "$INSTDIR\tarvik.exe"
  Delete "$INSTDIR\Levels.dat"
  Delete "$INSTDIR\Rec.dat"
  Delete "$INSTDIR\README.txt"
  RMDir /r "$INSTDIR\Sound"
  RMDir /r "$INSTDIR\Fonts"
  RMDir /r "$INSTDIR\Licences"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Tarvik.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
