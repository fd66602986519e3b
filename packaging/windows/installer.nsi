; The Windows installer of Quorvel Setup, built by scripts/package-windows:
;     makensis -DVERSION=1.2.3 -DSTAGE=<folder of the portable zip> -DOUTFILE=<setup.exe>
;              [-DICON=<quorvel.ico>] installer.nsi
; It installs for the current user by default, without administrator rights, into the user's
; programs folder (%LOCALAPPDATA%\Programs\Quorvel Setup). /ALLUSERS installs for every user
; into Program Files and needs an installer run as administrator. /S installs silently,
; /D=<folder> (last on the command line) picks another folder.
; The uninstaller asks whether to remove the user's preferences as well (silently it keeps
; them); /REMOVEPREFERENCES removes them without asking.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh

!define PRODUCT "Quorvel Setup"
!define PUBLISHER "The Quorvel Setup developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\QuorvelSetup"
; The program's preferences (HKCU), and where earlier versions kept them.
!define PUBLISHER_KEY "Software\Quorvel Setup developers"
!define PREFERENCES_KEY "${PUBLISHER_KEY}\Quorvel Setup"
!define OLD_PREFERENCES_KEY "Software\Microsoft\Windows\CurrentVersion\App Paths\Quorvel.exe"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"
; Windows' answer when a task needs administrator rights.
!define ERROR_ELEVATION_REQUIRED 740

; The program's name ends in "Setup", so NSIS's texts that add "Setup" to it ("Welcome to
; Quorvel Setup Setup") are replaced below by ones that name it once.
Name "${PRODUCT}"
Caption "Install ${PRODUCT} ${VERSION}"
UninstallCaption "Remove ${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey FileDescription "Installer of ${PRODUCT}"
VIAddVersionKey LegalCopyright "GNU General Public License, version 3 or later"

!ifdef ICON
    !define MUI_ICON "${ICON}"
    !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Are you sure you want to stop installing ${PRODUCT}?"

!define MUI_WELCOMEPAGE_TITLE "Install ${PRODUCT} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "${PRODUCT} writes the settings files of Quorvel trail cameras onto their SD cards.$\r$\n$\r$\nThis wizard installs it on your computer. $_CLICK"
!insertmacro MUI_PAGE_WELCOME

; The licence is not an agreement to accept: it sets the terms for passing the program on.
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "${PRODUCT} is free software under the GNU General Public License."
!define MUI_LICENSEPAGE_TEXT_TOP "Version 3 of the licence or, at your option, any later version (GPL-3.0-or-later):"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept the licence to use the program; it grants you the right to copy, change and pass on the program under its terms."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!define MUI_DIRECTORYPAGE_TEXT_TOP "${PRODUCT} will be installed in the following folder. To install it in another folder, click Browse and select it. $_CLICK"
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "${PRODUCT} was installed."
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "${PRODUCT} was not installed completely: close it if it is running and run the installer again."
!insertmacro MUI_PAGE_INSTFILES
!undef MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT  ; NSIS 3.08 leaves it defined after the page
; A silent install shows no finish page, so it starts nothing.
!define MUI_FINISHPAGE_TITLE "${PRODUCT} is installed"
!define MUI_FINISHPAGE_TEXT "${PRODUCT} ${VERSION} is installed on your computer; the Start menu starts it.$\r$\n$\r$\nClick Finish to close this wizard."
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Run ${PRODUCT}"
!insertmacro MUI_PAGE_FINISH

; The question about the preferences comes when Uninstall is clicked, before anything goes.
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.AskAboutPreferences
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "${PRODUCT} was removed."
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "${PRODUCT} was not removed completely: close it if it is running and run uninstall.exe again."
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Var AllUsers
Var RemovePreferences

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${PRODUCT} needs a 64-bit Windows." /SD IDOK
        Quit
    ${EndIf}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/ALLUSERS" $1
    ${IfNot} ${Errors}
        ; Nothing is written for all users without administrator rights.
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
            MessageBox MB_ICONSTOP "Installing for all users (/ALLUSERS) needs administrator rights: start the installer as administrator." /SD IDOK
            SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
            Quit
        ${EndIf}
        StrCpy $AllUsers 1
        SetShellVarContext all
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
        ${EndIf}
    ${Else}
        StrCpy $AllUsers 0
        SetShellVarContext current
        ${If} $INSTDIR == ""
            GetKnownFolderPath $INSTDIR {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB} ; UserProgramFiles
            ${If} $INSTDIR == ""
                StrCpy $INSTDIR "$LOCALAPPDATA\Programs"
            ${EndIf}
            StrCpy $INSTDIR "$INSTDIR\${PRODUCT}"
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Install"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; File /r leaves the output folder in a subfolder; the shortcut starts in the install folder.
    SetOutPath "$INSTDIR"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\quorvel.exe" "" "$INSTDIR\quorvel.exe" 0 \
        SW_SHOWNORMAL "" "Write the settings files of Quorvel trail cameras"

    ; SHCTX is HKCU for the current user and HKLM for all users (SetShellVarContext).
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\quorvel.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" URLInfoAbout "https://www.quorvel.example/"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoRepair 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

; The uninstaller serves the installation it sits in: for all users when the key under HKLM
; names its folder.
Function un.onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/REMOVEPREFERENCES" $1
    ${If} ${Errors}
        StrCpy $RemovePreferences 0
    ${Else}
        StrCpy $RemovePreferences 1
    ${EndIf}
    SetShellVarContext current
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" InstallLocation
    ${If} $0 != ""
    ${AndIf} $0 == $INSTDIR
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
            ; Apps starts the uninstaller without rights: ask for them once, in a new run.
            StrCpy $2 ""
            ${If} ${Silent}
                StrCpy $2 "/S"
            ${EndIf}
            ${If} $RemovePreferences == 1
                StrCpy $2 "$2 /REMOVEPREFERENCES"
            ${EndIf}
            ExecShell "runas" "$INSTDIR\uninstall.exe" $2
            Quit
        ${EndIf}
        SetShellVarContext all
    ${EndIf}
FunctionEnd

; Default: keep them, for a later installation (a silent uninstall keeps them too).
Function un.AskAboutPreferences
    ${If} $RemovePreferences != 1
        MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
            "Remove your ${PRODUCT} preferences as well (language, camera model, the profile used last)?$\r$\n$\r$\nAnswer No to keep them for a later installation. Your profiles and camera files stay in any case." \
            /SD IDNO IDNO keep
        StrCpy $RemovePreferences 1
        keep:
    ${EndIf}
FunctionEnd

; Only what the installer put there goes, so a folder the user chose keeps the user's files.
Section "Uninstall"
    Delete "${SHORTCUT}"
    Delete "$INSTDIR\quorvel.exe"
    Delete "$INSTDIR\quorvel-cli.exe"
    Delete "$INSTDIR\quorvel-mail-check.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\licenses\*.txt"
    RMDir "$INSTDIR\licenses"
    Delete "$INSTDIR\examples\*.toml"
    RMDir "$INSTDIR\examples"
    Delete "$INSTDIR\translations\qtbase_*.qm"
    RMDir "$INSTDIR\translations"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"

    ; The preferences are the user's (HKCU), for an installation for all users too.
    ${If} $RemovePreferences == 1
        DeleteRegKey HKCU "${PREFERENCES_KEY}"
        DeleteRegKey /ifempty HKCU "${PUBLISHER_KEY}"
        DeleteRegKey HKCU "${OLD_PREFERENCES_KEY}"
        DetailPrint "Removed the preferences (HKEY_CURRENT_USER\${PREFERENCES_KEY})"
    ${EndIf}
SectionEnd
