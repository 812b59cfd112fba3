; Ringmark's installer for Windows: a per-user install (no administrator
; rights) into %LOCALAPPDATA%\Programs\Ringmark, a Start-menu entry, and an
; entry in Apps & features whose uninstaller removes exactly what was
; installed. /S installs and uninstalls silently.
;
; makensis -DVERSION=1.1.0 -DVERSION_MAJOR=1 -DVERSION_MINOR=1 -DPUBLISHER=...
;          -DSTAGE=staging-folder -DINSTALL_LIST=install.nsh
;          -DUNINSTALL_LIST=uninstall.nsh -DICON=ringmark.ico
;          -DRUNNING_NAME=Ringmark.Running -DOUTFILE=setup.exe installer.nsi
; The two lists name the staged files one by one, in sorted order
; (make_downloads.cmake writes them). RUNNING_NAME is what a running
; Ringmark holds and marks its window with.
;
; Either the version installed before or this one is left, complete, or
; none: a running Ringmark is closed first (asked of the user, or done
; silently), the version before is removed by its own uninstaller, and an
; install that fails halfway takes back what it wrote.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The files' own dates stay out of the installer: two builds of one commit
; give the same bytes.
SetDateSave off
ManifestDPIAware true
ManifestSupportedOS Win10
RequestExecutionLevel user
; A file that cannot be written fails the install instead of being skipped.
AllowSkipFiles off

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ringmark"
; How long a Ringmark asked to close may take to end, in tenths of a second.
!define CLOSE_WAIT 200

Name "Ringmark"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Ringmark"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Ringmark ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Ringmark"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Ringmark ${VERSION} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"
!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\ringmark.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Set once the install starts writing this version's files: from then on a
; failure takes them back.
Var Writing
; Set in an uninstaller that an installer runs to remove the version before
; its own (/UPDATE): the installer takes care of the uninstaller's file.
Var Updating

; The installer's and the uninstaller's way to a Ringmark that is not
; running (the uninstaller's functions carry "un." in their names).
!macro RUNNING_FUNCTIONS UN
; $0: 1 while a Ringmark runs, else 0. The program holds the mutex while
; its window is open; its installed file stays locked until its process
; has ended, a moment after.
Function ${UN}RingmarkRuns
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_NAME}") p .r0'
    ${If} $0 P<> 0
        System::Call 'kernel32::CloseHandle(p r0)'
        StrCpy $0 1
        Return
    ${EndIf}
    StrCpy $0 0
    ${If} ${FileExists} "$INSTDIR\ringmark.exe"
        ClearErrors
        FileOpen $1 "$INSTDIR\ringmark.exe" a
        ${If} ${Errors}
            StrCpy $0 1
        ${Else}
            FileClose $1
        ${EndIf}
    ${EndIf}
FunctionEnd

; Asks every Ringmark window to close, as its close button does.
Function ${UN}AskRingmarkToClose
    StrCpy $1 0
    ${Do}
        FindWindow $1 "" "" 0 $1
        ${If} $1 == 0
            ${ExitDo}
        ${EndIf}
        System::Call 'user32::GetPropW(p r1, w "${RUNNING_NAME}") p .r2'
        ${If} $2 P<> 0
            System::Call 'user32::PostMessageW(p r1, i ${WM_CLOSE}, p 0, p 0)'
        ${EndIf}
    ${Loop}
FunctionEnd

; Closes every running Ringmark and waits for the programs to end; $0 as
; RingmarkRuns sets it. The windows are asked again each second: one that
; was still starting shows (and can be asked) a moment later.
Function ${UN}CloseRingmark
    StrCpy $3 0
    ${Do}
        IntOp $4 $3 % 10
        ${If} $4 == 0
            Call ${UN}AskRingmarkToClose
        ${EndIf}
        Call ${UN}RingmarkRuns
        ${If} $0 == 0
        ${OrIf} $3 >= ${CLOSE_WAIT}
            ${ExitDo}
        ${EndIf}
        Sleep 100
        IntOp $3 $3 + 1
    ${Loop}
FunctionEnd

; Returns once no Ringmark runs; otherwise ends the install or uninstall
; before it has changed anything. The user is asked to close Ringmark
; (Retry or Cancel, status 1); a silent run closes it itself and fails
; with status 2 where it does not end.
Function ${UN}AwaitRingmarkClosed
    ${Do}
        Call ${UN}RingmarkRuns
        ${If} $0 == 0
            Return
        ${EndIf}
        ${If} ${Silent}
            Call ${UN}CloseRingmark
            ${If} $0 == 0
                Return
            ${EndIf}
            SetErrorLevel 2
            Abort
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(RingmarkRuns)" IDRETRY retry
        SetErrorLevel 1
        Abort
        retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro RUNNING_FUNCTIONS ""
!insertmacro RUNNING_FUNCTIONS "un."

LangString RingmarkRuns ${LANG_ENGLISH} "Ringmark is running. Close it, then click Retry to go on, or click Cancel to leave everything as it is."
LangString PreviousStays ${LANG_ENGLISH} "The Ringmark installed before could not be removed."

; The version installed before, removed by its own uninstaller: it knows
; what that version installed, so a file this version no longer ships
; goes too. It runs in place (_?=), so the installer can wait for it, and
; leaves its own file, which the installer removes.
Function RemovePreviousVersion
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 == ""
    ${OrIfNot} ${FileExists} "$1\uninstall.exe"
        Return
    ${EndIf}
    DetailPrint "Removing the Ringmark installed in $1"
    ClearErrors
    ExecWait '"$1\uninstall.exe" /S /UPDATE _?=$1' $2
    ${If} ${Errors}
    ${OrIf} $2 != 0
        MessageBox MB_OK|MB_ICONSTOP "$(PreviousStays)" /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}
    Delete "$1\uninstall.exe"
    RMDir "$1"
FunctionEnd

Section "Ringmark"
    SetShellVarContext current
    Call AwaitRingmarkClosed
    Call RemovePreviousVersion
    StrCpy $Writing 1
    !include "${INSTALL_LIST}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Ringmark.lnk" "$INSTDIR\ringmark.exe" "" "$INSTDIR\ringmark.exe" 0 \
        SW_SHOWNORMAL "" "Turns the color bands of a resistor into its value"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ringmark"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ringmark.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    ; Run in place, the uninstaller ends when it has finished, with its
    ; status, where one started without _?= hands over to a copy of itself
    ; in %TEMP% and ends at once.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" _?=$INSTDIR'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "VersionMajor" ${VERSION_MAJOR}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "VersionMinor" ${VERSION_MINOR}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; An install that failed after it began to write takes its files back: no
; half of a version stays.
Function .onInstFailed
    ${If} $Writing == 1
        Delete "$SMPROGRAMS\Ringmark.lnk"
        !include "${UNINSTALL_LIST}"
        Delete "$INSTDIR\uninstall.exe"
        RMDir "$INSTDIR"
    ${EndIf}
FunctionEnd

Function un.onInit
    ${un.GetParameters} $0
    ClearErrors
    ${un.GetOptions} $0 "/UPDATE" $1
    ${IfNot} ${Errors}
        StrCpy $Updating 1
    ${EndIf}
FunctionEnd

Section "Uninstall"
    SetShellVarContext current
    Call un.AwaitRingmarkClosed
    Delete "$SMPROGRAMS\Ringmark.lnk"
    ; Only the files the installer put there: a folder the user chose may
    ; hold other things.
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${If} $Updating != 1
        Call un.RemoveOwnFile
    ${EndIf}
SectionEnd

; An uninstaller that stopped leaves the installed one as it was; a copy
; that ran in %TEMP% goes all the same.
Function un.onUninstFailed
    ${un.GetFileName} $EXEDIR $0
    StrCpy $0 $0 4
    ${If} $0 == "~nsu"
        Call un.RemoveOwnFile
    ${EndIf}
FunctionEnd

; A running program cannot delete its own file. Once this one has ended, a
; hidden command prompt deletes it and the folder it leaves empty: the
; install folder, or the folder in %TEMP% where an uninstaller started
; without _?= runs a copy of itself. (It runs in %TEMP%: a folder that is
; a process's working folder cannot be removed.)
Function un.RemoveOwnFile
    SetOutPath "$TEMP"
    ExecShell "" "$SYSDIR\cmd.exe" '/d /q /s /c "for /l %i in (1,1,60) do (del /f /q "$EXEPATH" 2>nul & if not exist "$EXEPATH" (rd "$EXEDIR" 2>nul & exit) & ping -n 2 127.0.0.1 >nul)"' SW_HIDE
FunctionEnd
