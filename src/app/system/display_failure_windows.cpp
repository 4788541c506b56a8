// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/display_failure.h"

#include <QString>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tervika {

// On Windows the window system is always there; what fails is the platform
// plugin beside the program: missing (a zip unpacked in part), or there but
// damaged. Qt then shows a message box of its own, which says only that no
// plugin could be found "in """, and ends with a fatal message; the program
// keeps that box from the user and shows one of its own, which says what is
// wrong with the file and how to mend it. A GUI program has no console, so
// the same goes to standard error for whoever started it from one.

namespace {

// While Qt's report is held, no dialog of Windows' own dialog class, which a
// message box is, is made on the thread; the program's windows are Qt's,
// of classes of their own.
HHOOK dialogHook = nullptr;

LRESULT CALLBACK refuseDialogs(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        wchar_t name[8];
        const int length = GetClassNameW(reinterpret_cast<HWND>(wParam), name, 8);
        if (std::wstring_view(name, length > 0 ? length : 0) == L"#32770") return 1;
    }
    return CallNextHookEx(dialogHook, code, wParam, lParam);
}

QString fromWide(const std::wstring& text) {
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The folder of tervika.exe, however long its path.
std::wstring programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L'\\'));
}

// What is wrong with the platform plugin beside the program, or nothing when
// Windows loads it and the fault lies elsewhere.
QString pluginFault() {
    const std::wstring folder = programFolder();
    const std::wstring plugin = folder + L"\\platforms\\qwindows.dll";
    if (GetFileAttributesW(plugin.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return QStringLiteral("the file platforms\\qwindows.dll is missing from the folder %1").arg(fromWide(folder));
    }
    // Windows' own message box about a file that is no program stays away.
    DWORD errorMode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, &errorMode);
    const HMODULE loaded = LoadLibraryExW(plugin.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    const DWORD error = GetLastError();
    SetThreadErrorMode(errorMode, nullptr);
    if (loaded != nullptr) return {};
    return QStringLiteral(
               "the file %1 is there but cannot be loaded: it is damaged, or not the one that came with "
               "this tervika (Windows error %2)")
        .arg(fromWide(plugin))
        .arg(error);
}

}  // namespace

void holdQtFailureReport() {
    if (dialogHook == nullptr) dialogHook = SetWindowsHookExW(WH_CBT, refuseDialogs, nullptr, GetCurrentThreadId());
}

void releaseQtFailureReport() {
    if (dialogHook == nullptr) return;
    UnhookWindowsHookEx(dialogHook);
    dialogHook = nullptr;
}

// Every failure that comes here is the platform plugin's, whatever Qt calls
// it, so `pluginMissing` adds nothing.
void reportDisplayFailure(const QString& reasons, bool) {
    releaseQtFailureReport();
    QString fault = pluginFault();
    if (fault.isEmpty()) fault = QStringLiteral("Qt could not start its Windows platform plugin (%1)").arg(reasons);
    const QString message =
        QStringLiteral(
            "tervika cannot start: %1.\n\nInstall tervika again; or, if you unpacked it from the zip, "
            "unpack the whole zip again, so that the folder platforms lies beside tervika.exe.")
            .arg(fault);
    std::fputs(message.simplified().toLocal8Bit().append('\n').constData(), stderr);
    std::fflush(stderr);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(message.utf16()), L"tervika", MB_OK | MB_ICONERROR);
    std::_Exit(1);
}

}  // namespace tervika
