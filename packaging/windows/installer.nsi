; SPDX-FileCopyrightText: The tervika developers
; SPDX-License-Identifier: MIT
;
; The installer, made by pack.cmake with makensis. It installs for the
; current user alone, without administrator rights, into
; %LOCALAPPDATA%\Programs\tervika, with a Start menu shortcut and an entry in
; "Apps & features"; the uninstaller removes all of it.
;
; There is one copy per user, and it is never left broken:
; - neither of them changes a copy while its program runs: a running
;   program's file cannot be opened for writing, on Windows as under Wine,
;   whatever version of the program it is. With pages the user closes it and
;   chooses Retry; Cancel, and /S, end with status 2, nothing changed;
; - an installer run over an installed copy, in the same folder or another,
;   first removes that copy by its own uninstaller, and stops, before it
;   writes anything, if any of it is left;
; - the uninstaller says it is done only when every installed file is gone;
;   until then it keeps its entry and itself, to be run again;
; - the entry and the shortcut always name the copy that exists: an
;   uninstaller removes them only when they are its own folder's.
; Defined by the caller: VERSION, PUBLISHER, STAGE (the installed tree),
; ICON, FILES (the installed files, as File lines) and REMOVE (as
; REMOVE_FILE and REMOVE_FOLDER lines), SIZE_KIB, OUTFILE.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; No file times in the installer, so that one commit gives the same bytes.
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true
; A file that cannot be written offers Retry and Cancel, never Ignore: a
; skipped file would be a broken program reported as installed.
AllowSkipFiles off

!define APP "tervika"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
; The folder page proposes the installed copy's folder.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}, MIT License"

!include "LogicLib.nsh"
!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${APP}.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE ConfirmMove
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The folder of the copy that the entry in "Apps & features" names, if any.
Var Installed
; The installed files the uninstaller could not remove, one a line.
Var Left

; Waits until the program of the copy in FOLDER is not running, and asks
; the user to close it meanwhile; Cancel, and /S, end with status 2. Opening
; the program's file for writing fails with a sharing violation while it is
; loaded; any other error (a read-only file, say) is no sign of it.
!macro WAIT_UNTIL_CLOSED FOLDER CANCEL_TELLS
  ${Do}
    System::Call 'kernel32::CreateFileW(w "${FOLDER}\${APP}.exe", i 0x40000000, i 7, p 0, i 3, i 0, p 0) p.r0 ?e'
    Pop $1
    ${If} $0 P<> -1
      System::Call 'kernel32::CloseHandle(p r0)'
      ${Break}
    ${ElseIf} $1 <> 32
      ${Break}
    ${EndIf}
    DetailPrint "${APP} is running from ${FOLDER}"
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${APP} is open. Close ${APP}, then choose Retry.$\r$\n$\r$\n${CANCEL_TELLS}$\r$\n$\r$\n${FOLDER}\${APP}.exe" /SD IDCANCEL IDRETRY`
      DetailPrint "Cancelled: ${APP} is still open"
      Abort
    ${EndIf}
  ${Loop}
!macroend

; Setup

; Removes the copy in FOLDER by its own uninstaller, which knows its files,
; run in place so that it is done before setup goes on. Setup stops if the
; uninstaller fails or leaves the program.
!macro REMOVE_COPY FOLDER
  ${If} ${FileExists} "${FOLDER}\uninstall.exe"
  ${AndIf} ${FileExists} "${FOLDER}\${APP}.exe"
    DetailPrint "Removing the installed copy in ${FOLDER}"
    ClearErrors
    ExecWait '"${FOLDER}\uninstall.exe" /S _?=${FOLDER}' $0
    ${If} ${Errors}
    ${OrIf} $0 <> 0
    ${OrIf} ${FileExists} "${FOLDER}\${APP}.exe"
      MessageBox MB_OK|MB_ICONSTOP "Setup could not remove the installed copy of ${APP} in ${FOLDER}, and has changed nothing else.$\r$\n$\r$\nRemove ${APP} in Settings, Apps, then run setup again." /SD IDOK
      Abort
    ${EndIf}
    Delete "${FOLDER}\uninstall.exe"
    RMDir "${FOLDER}"
  ${EndIf}
!macroend

; Leaving the folder page for a folder other than the installed copy's.
Function ConfirmMove
  ReadRegStr $Installed HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $Installed != ""
  ${AndIf} $Installed != $INSTDIR
  ${AndIf} ${FileExists} "$Installed\${APP}.exe"
    MessageBox MB_OKCANCEL|MB_ICONINFORMATION "${APP} is installed in $Installed.$\r$\n$\r$\nSetup removes it there and installs ${APP} in $INSTDIR." IDOK +2
    Abort
  ${EndIf}
FunctionEnd

Section "Install"
  ReadRegStr $Installed HKCU "${UNINSTALL_KEY}" "InstallLocation"
  !insertmacro WAIT_UNTIL_CLOSED "$INSTDIR" "Cancel stops setup and leaves ${APP} as it is."
  ${If} $Installed != ""
  ${AndIf} $Installed != $INSTDIR
    !insertmacro WAIT_UNTIL_CLOSED "$Installed" "Cancel stops setup and leaves ${APP} as it is."
    !insertmacro REMOVE_COPY "$Installed"
  ${EndIf}
  !insertmacro REMOVE_COPY "$INSTDIR"

  ; The uninstaller and the entry first: setup stopped half-way leaves
  ; files that they remove.
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${APP}.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KIB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  !include "${FILES}"
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${APP}.exe"
SectionEnd

; Uninstaller

!macro REMOVE_FILE FILE
  ClearErrors
  Delete "$INSTDIR\${FILE}"
  ${If} ${Errors}
    DetailPrint "Could not remove $INSTDIR\${FILE}"
    StrCpy $Left "$Left$\r$\n${FILE}"
  ${EndIf}
!macroend

; A folder goes when it is empty: what the user put there stays.
!macro REMOVE_FOLDER FOLDER
  RMDir "$INSTDIR\${FOLDER}"
!macroend

; Whether the entry in "Apps & features" (and so the shortcut) is this
; folder's, by name or, when the two were spelled apart, by short name.
Function un.EntryIsOwn
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == ""
    Push 0
    Return
  ${ElseIf} $0 == $INSTDIR
    Push 1
    Return
  ${EndIf}
  GetFullPathName /SHORT $1 "$0"
  GetFullPathName /SHORT $2 "$INSTDIR"
  ${If} $1 != ""
  ${AndIf} $1 == $2
    Push 1
  ${Else}
    Push 0
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.EntryIsOwn
  Pop $3
  !insertmacro WAIT_UNTIL_CLOSED "$INSTDIR" "Cancel leaves ${APP} installed."
  ${Do}
    ; The program first: while it cannot go, nothing else does.
    StrCpy $Left ""
    !insertmacro REMOVE_FILE "${APP}.exe"
    ${If} $Left == ""
      !include "${REMOVE}"
    ${EndIf}
    ${If} $Left == ""
      ${Break}
    ${EndIf}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "These files of ${APP} could not be removed from $INSTDIR:$\r$\n$Left$\r$\n$\r$\nAnother program may have them open. Close it, then choose Retry. Cancel keeps ${APP} in Settings, Apps, to be uninstalled again later." /SD IDCANCEL IDRETRY`
      ; A shortcut to a program that is gone goes too.
      ${If} $3 = 1
      ${AndIfNot} ${FileExists} "$INSTDIR\${APP}.exe"
        Delete "$SMPROGRAMS\${APP}.lnk"
      ${EndIf}
      Abort
    ${EndIf}
  ${Loop}
  ${If} $3 = 1
    Delete "$SMPROGRAMS\${APP}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
  ; The folder last: once it has gone, all is done.
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
