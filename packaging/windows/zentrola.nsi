; Installer of Zentrola for Windows: the editor, zentrola-cli, the guide, the
; examples (read-only: the editor copies them to the user's Documents\Zentrola
; on its first run) and the starter code library under Program Files; a Start
; menu folder; program files (.zolp) opening in the editor with their own
; icon; zentrola-cli on the user's PATH when chosen; and an uninstaller that
; removes exactly what was installed.
;
; makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DBUILD_DIR=<cross build> -DSOURCE_DIR=<source>
;          -DLISTED_FILES=<zentrola-files.nsh> -DHEADER_BMP=<bmp> -DWELCOME_BMP=<bmp> -DOUTFILE=<setup.exe> zentrola.nsi
; (BUILD_DIR holds zentrola.exe and zentrola-cli.exe; the build writes the
; other three)
; A 64-bit installer for a 64-bit program (it also runs where only 64-bit
; programs can, such as a 64-bit-only Wine).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"
!include "${LISTED_FILES}"

!define PRODUCT "Zentrola"
!define PROG_ID "Zentrola.Programa"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrola"
; The editor holds this mutex while it runs (its single-instance lock).
!define EDITOR_MUTEX "ZentrolaEditor"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
ShowInstDetails show
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${SOURCE_DIR}/packaging/windows/zentrola.ico"
!define MUI_UNICON "${SOURCE_DIR}/packaging/windows/zentrola.ico"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${HEADER_BMP}"
!define MUI_HEADERIMAGE_UNBITMAP "${HEADER_BMP}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME_BMP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WELCOME_BMP}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Started through the desktop's shell, so with the user's own rights and not
; the installer's administrator rights.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Ejecutar Zentrola"
!define MUI_FINISHPAGE_RUN_FUNCTION StartEditorAsUser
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

; Asks until no editor runs (its files cannot be replaced while it does and
; its unsaved work would be lost); Cancelar ends the installer. A silent
; run ends at once.
!macro WaitForClosedEditor un
Function ${un}WaitForClosedEditor
  check:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${EDITOR_MUTEX}") p .r0'
    ${If} $0 P<> 0
      System::Call 'kernel32::CloseHandle(p r0)'
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Zentrola está abierto. Guárdelo y ciérrelo, y pulse Reintentar." /SD IDCANCEL IDRETRY check
      Quit
    ${EndIf}
FunctionEnd
!macroend
!insertmacro WaitForClosedEditor ""
!insertmacro WaitForClosedEditor "un."

Function .onInit
  SetRegView 64
  SetShellVarContext all
  Call WaitForClosedEditor
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  Call un.WaitForClosedEditor
FunctionEnd

Function StartEditorAsUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\zentrola.exe"'
FunctionEnd

; The path entries of $0 without the one equal to $1 (any case), in $0.
!macro WithoutPathEntry un
Function ${un}WithoutPathEntry
  Push $2
  Push $3
  Push $4
  StrCpy $2 ""
  loop:
    StrCmp $0 "" done
    StrCpy $3 0
    find:
      StrCpy $4 $0 1 $3
      StrCmp $4 "" split
      StrCmp $4 ";" split
      IntOp $3 $3 + 1
      Goto find
    split:
      StrCpy $4 $0 $3
      IntOp $3 $3 + 1
      StrCpy $0 $0 "" $3
      StrCmp $4 "" loop
      StrCmp $4 $1 loop
      StrCmp $2 "" 0 +3
        StrCpy $2 $4
        Goto loop
      StrCpy $2 "$2;$4"
      Goto loop
  done:
  StrCpy $0 $2
  Pop $4
  Pop $3
  Pop $2
FunctionEnd
!macroend
!insertmacro WithoutPathEntry ""
!insertmacro WithoutPathEntry "un."

Function TellEnvironmentChanged
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

Section "Zentrola" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${BUILD_DIR}/zentrola.exe"
  File "${BUILD_DIR}/zentrola-cli.exe"
  ; The guide's Windows edition, under the name Help looks for.
  File "/oname=Zentrola.pdf" "${SOURCE_DIR}/docs/Zentrola-Windows.pdf"
  File "${SOURCE_DIR}/packaging/windows/zentrola-document.ico"
  ; The examples (read-only) and the starter code library (public remotes
  ; under CC0, with their notice and licence), found beside the programs.
  !insertmacro InstallListedFiles
  WriteUninstaller "$INSTDIR\desinstalar.exe"

  CreateDirectory "${MENU_FOLDER}"
  CreateShortCut "${MENU_FOLDER}\${PRODUCT}.lnk" "$INSTDIR\zentrola.exe"
  CreateShortCut "${MENU_FOLDER}\Guía de ${PRODUCT}.lnk" "$INSTDIR\Zentrola.pdf"
  CreateShortCut "${MENU_FOLDER}\Ejemplos.lnk" "$INSTDIR\ejemplos"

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
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; Tell the shell that file associations changed (SHCNE_ASSOCCHANGED).
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The user's own PATH (HKCU\Environment) gains the program folder, so that
; zentrola-cli runs from any console; the uninstaller takes it out again.
Section "zentrola-cli en el PATH del usuario" SectionPath
  ReadRegStr $0 HKCU "Environment" "Path"
  StrCpy $1 "$INSTDIR"
  Call WithoutPathEntry
  ${If} $0 == ""
    StrCpy $0 "$INSTDIR"
  ${Else}
    StrCpy $0 "$0;$INSTDIR"
  ${EndIf}
  WriteRegExpandStr HKCU "Environment" "Path" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "AddedToPath" 1
  Call TellEnvironmentChanged
SectionEnd

LangString DESC_Program ${LANG_SPANISH} "El editor, zentrola-cli, la guía, los ejemplos y la biblioteca de códigos."
LangString DESC_Path ${LANG_SPANISH} "Permite escribir zentrola-cli en cualquier consola."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} $(DESC_Program)
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} $(DESC_Path)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
  ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "AddedToPath"
  ${If} $0 == 1
    ReadRegStr $0 HKCU "Environment" "Path"
    StrCpy $1 "$INSTDIR"
    Call un.WithoutPathEntry
    ${If} $0 == ""
      DeleteRegValue HKCU "Environment" "Path"
    ${Else}
      WriteRegExpandStr HKCU "Environment" "Path" $0
    ${EndIf}
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
  ${EndIf}

  Delete "$INSTDIR\zentrola.exe"
  Delete "$INSTDIR\zentrola-cli.exe"
  Delete "$INSTDIR\Zentrola.pdf"
  Delete "$INSTDIR\zentrola-document.ico"
  ; Exactly the files installed: a file of the user's in these folders stays,
  ; and so do the folders holding one.
  !insertmacro UninstallListedFiles
  Delete "$INSTDIR\desinstalar.exe"
  RMDir "$INSTDIR"
  Delete "${MENU_FOLDER}\${PRODUCT}.lnk"
  Delete "${MENU_FOLDER}\Guía de ${PRODUCT}.lnk"
  Delete "${MENU_FOLDER}\Ejemplos.lnk"
  RMDir "${MENU_FOLDER}"

  ; The association is removed only while it is still ours.
  ReadRegStr $0 HKLM "Software\Classes\.zolp" ""
  StrCmp $0 "${PROG_ID}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.zolp"
  DeleteRegKey HKLM "Software\Classes\${PROG_ID}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
