// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/display_failure.h"

#include <QLatin1StringView>
#include <QString>

#include <windows.h>

#include <cstdio>
#include <cstdlib>

// On Windows the window system is always there; what fails is a platform
// plugin missing from beside the program (a zip unpacked in part). A GUI
// program has no console, so the reason goes into a message box, and to
// standard error for whoever started it from one.
void reportDisplayFailure(const QString& reasons, bool pluginMissing) {
    const QLatin1StringView advice =
        pluginMissing ? QLatin1StringView(
                            "install tervika again, or unpack the whole zip: the folder platforms must "
                            "lie beside tervika.exe")
                      : QLatin1StringView("start it on the Windows desktop");
    const QString line = QStringLiteral("tervika: cannot start: %1; %2").arg(reasons, advice);
    std::fputs(line.toLocal8Bit().append('\n').constData(), stderr);
    std::fflush(stderr);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(line.utf16()), L"tervika", MB_OK | MB_ICONERROR);
    std::_Exit(1);
}
