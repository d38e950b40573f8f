; The Windows installer of the Tally toolkit, built by cmake/Win32Bundle.cmake with makensis:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DVERSION_MAJOR=1 -DVERSION_MINOR=0
;            -DVERSION_PATCH=0 -DFILES=<bundle folder> -DPACKAGING=<this folder>
;            -DOUTFILE=<setup.exe> [-DWITH_HSWEEP] [-DWITH_HSWEEP_CLI] installer.nsi
; Per-machine, into the program files folder; silent with /S (and /D=folder, last), and so is
; the uninstaller (Uninstall.exe /S).
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestSupportedOS all

!define PRODUCT "Tally"
!define PUBLISHER "The Tally toolkit developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tally"
!define MENU "$SMPROGRAMS\Tally"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\Tally"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION_MAJOR}.${VERSION_MINOR}.${VERSION_PATCH}.0"
VIFileVersion "${VERSION_MAJOR}.${VERSION_MINOR}.${VERSION_PATCH}.0"
VIAddVersionKey /LANG=0 "ProductName" "Tally toolkit"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Instalador de Tally ${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER} (MIT)"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${PACKAGING}\icons\tallyterm.ico"
!define MUI_UNICON "${PACKAGING}\icons\tallyterm.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LEEME.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Mostrar LEEME.txt"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

; Shortcuts and their folder are the same for every user of the machine.
Function .onInit
  SetShellVarContext all
FunctionEnd
Function un.onInit
  SetShellVarContext all
FunctionEnd

; Files every component needs: the library, the licence, the README, and the uninstaller.
Section "-Común"
  SetOutPath "$INSTDIR"
  File "${FILES}\tallylink.dll"
  File "${FILES}\LEEME.txt"
  File "${FILES}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateDirectory "${MENU}"
  CreateShortCut "${MENU}\LEEME.lnk" "$INSTDIR\LEEME.txt"
  CreateShortCut "${MENU}\Desinstalar Tally.lnk" "$INSTDIR\Uninstall.exe"
SectionEnd

Section "Consola" SecConsole
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${FILES}\tallyterm.exe"
  File "${FILES}\tally-exchange.exe"
  File "${FILES}\tallysim.exe"
  File "${FILES}\tallyterm.txt"
  File "${FILES}\tally-exchange.txt"
  File "${FILES}\tallysim.txt"
  File "/oname=consola.cmd" "${PACKAGING}\consola.cmd"
  CreateShortCut "${MENU}\Consola tallyterm.lnk" "$SYSDIR\cmd.exe" '/k "$INSTDIR\consola.cmd"' \
                 "$INSTDIR\tallyterm.exe" 0 SW_SHOWNORMAL "" "Consola del técnico para controladores fiscales"
SectionEnd

!ifdef WITH_HSWEEP
Section "Escáner de red" SecScanner
  SetOutPath "$INSTDIR"
  File "${FILES}\hsweep.exe"
  !ifdef WITH_HSWEEP_CLI
    File "${FILES}\hsweep-cli.exe"
  !endif
  CreateShortCut "${MENU}\Escáner de red (hsweep).lnk" "$INSTDIR\hsweep.exe"
SectionEnd
!endif

Section "SDK para programadores" SecSDK
  SetOutPath "$INSTDIR\sdk"
  File "${FILES}\tallylink.h"
  File "${FILES}\tallylink.lib"
  File "${FILES}\tallylink.def"
  File "${FILES}\tallylink.dll"
  File "${FILES}\tallylink.txt"
  File "${FILES}\ejemplo.c"
  CreateShortCut "${MENU}\SDK de tallylink.lnk" "$INSTDIR\sdk"
SectionEnd

; Apps and Features: name, version, publisher, size, icon, and how to uninstall.
Section "-Registro"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tallyterm.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecConsole} "tallyterm.exe, tally-exchange.exe, tallysim.exe (controlador simulado), tallylink.dll y sus manuales."
  !ifdef WITH_HSWEEP
    !insertmacro MUI_DESCRIPTION_TEXT ${SecScanner} "hsweep.exe y hsweep-cli.exe: equipos de una red IPv4 y sus puertos TCP."
  !endif
  !insertmacro MUI_DESCRIPTION_TEXT ${SecSDK} "tallylink.h, bibliotecas de importación, tallylink(3) y un ejemplo en C, en la carpeta sdk."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Removes exactly what the installer put there, then the folders if they are empty: files a
; user added to the folder stay.
Section "Uninstall"
  Delete "$INSTDIR\tallylink.dll"
  Delete "$INSTDIR\LEEME.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\tallyterm.exe"
  Delete "$INSTDIR\tally-exchange.exe"
  Delete "$INSTDIR\tallysim.exe"
  Delete "$INSTDIR\tallyterm.txt"
  Delete "$INSTDIR\tally-exchange.txt"
  Delete "$INSTDIR\tallysim.txt"
  Delete "$INSTDIR\consola.cmd"
  Delete "$INSTDIR\hsweep.exe"
  Delete "$INSTDIR\hsweep-cli.exe"
  Delete "$INSTDIR\sdk\tallylink.h"
  Delete "$INSTDIR\sdk\tallylink.lib"
  Delete "$INSTDIR\sdk\tallylink.def"
  Delete "$INSTDIR\sdk\tallylink.dll"
  Delete "$INSTDIR\sdk\tallylink.txt"
  Delete "$INSTDIR\sdk\ejemplo.c"
  RMDir "$INSTDIR\sdk"
  Delete "${MENU}\LEEME.lnk"
  Delete "${MENU}\Desinstalar Tally.lnk"
  Delete "${MENU}\Consola tallyterm.lnk"
  Delete "${MENU}\Escáner de red (hsweep).lnk"
  Delete "${MENU}\SDK de tallylink.lnk"
  RMDir "${MENU}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
