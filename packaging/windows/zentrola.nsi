; Installer of Zentrola for Windows: the editor, zentrola-cli and the guide
; under Program Files, a Start menu entry, program files (.zolp) opening in
; the editor with their own icon, and an uninstaller that removes all of it.
;
; makensis -DVERSION=1.0 -DBUILD_DIR=<cross build> -DSOURCE_DIR=<source> -DOUTFILE=<setup.exe> zentrola.nsi
; (BUILD_DIR holds zentrola.exe and zentrola-cli.exe)
; A 64-bit installer for a 64-bit program (it also runs where only 64-bit
; programs can, such as a 64-bit-only Wine).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!define PRODUCT "Zentrola"
!define PROG_ID "Zentrola.Programa"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrola"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
ShowInstDetails show

!define MUI_ICON "${SOURCE_DIR}/packaging/windows/zentrola.ico"
!define MUI_UNICON "${SOURCE_DIR}/packaging/windows/zentrola.ico"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\zentrola.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileDescription" "Instalador de ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "LegalCopyright" "${PRODUCT}"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Zentrola"
  SetOutPath "$INSTDIR"
  File "${BUILD_DIR}/zentrola.exe"
  File "${BUILD_DIR}/zentrola-cli.exe"
  File "${SOURCE_DIR}/docs/Zentrola.pdf"
  File "${SOURCE_DIR}/packaging/windows/zentrola-document.ico"
  SetOutPath "$INSTDIR\ejemplos"
  File "${SOURCE_DIR}/examples/*.zolp"
  ; The starter code library (public remotes under CC0, with their notice
  ; and licence), found beside the programs.
  SetOutPath "$INSTDIR\biblioteca"
  File /r "${SOURCE_DIR}/library/starter/*"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\desinstalar.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\zentrola.exe"

  WriteRegStr HKLM "Software\Classes\.zolp" "" "${PROG_ID}"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}" "" "Programa Zentrola"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\zentrola-document.ico"
  WriteRegStr HKLM "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\zentrola.exe" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zentrola.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstalar.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

  ; Tell the shell that file associations changed (SHCNE_ASSOCCHANGED).
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\zentrola.exe"
  Delete "$INSTDIR\zentrola-cli.exe"
  Delete "$INSTDIR\Zentrola.pdf"
  Delete "$INSTDIR\zentrola-document.ico"
  Delete "$INSTDIR\ejemplos\*.zolp"
  RMDir "$INSTDIR\ejemplos"
  RMDir /r "$INSTDIR\biblioteca"
  Delete "$INSTDIR\desinstalar.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; The association is removed only while it is still ours.
  ReadRegStr $0 HKLM "Software\Classes\.zolp" ""
  StrCmp $0 "${PROG_ID}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.zolp"
  DeleteRegKey HKLM "Software\Classes\${PROG_ID}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
