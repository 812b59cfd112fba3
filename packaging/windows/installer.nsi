; Ringmark's installer for Windows: a per-user install (no administrator
; rights) into %LOCALAPPDATA%\Programs\Ringmark, a Start-menu entry, and an
; entry in Apps & features whose uninstaller removes exactly what was
; installed. /S installs and uninstalls silently.
;
; makensis -DVERSION=1.1.0 -DVERSION_MAJOR=1 -DVERSION_MINOR=1 -DPUBLISHER=...
;          -DSTAGE=staging-folder -DINSTALL_LIST=install.nsh
;          -DUNINSTALL_LIST=uninstall.nsh -DICON=ringmark.ico -DOUTFILE=setup.exe
;          installer.nsi
; The two lists name the staged files one by one, in sorted order
; (make_downloads.cmake writes them).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The files' own dates stay out of the installer: two builds of one commit
; give the same bytes.
SetDateSave off
ManifestDPIAware true
ManifestSupportedOS Win10
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ringmark"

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

Section "Ringmark"
    SetShellVarContext current
    !include "${INSTALL_LIST}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Ringmark.lnk" "$INSTDIR\ringmark.exe" "" "$INSTDIR\ringmark.exe" 0 \
        SW_SHOWNORMAL "" "Turns the color bands of a resistor into its value"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ringmark"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ringmark.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "VersionMajor" ${VERSION_MAJOR}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "VersionMinor" ${VERSION_MINOR}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Ringmark.lnk"
    ; Only the files the installer put there: a folder the user chose may
    ; hold other things.
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
