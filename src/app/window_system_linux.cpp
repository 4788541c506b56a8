// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "window_system.h"

#include <QGuiApplication>
#include <QLatin1StringView>

bool announcesExit(QStringView message) {
    // Qt's X11 and Wayland platforms say these, then call exit or _exit.
    for (const QLatin1StringView last :
         {QLatin1StringView("The X11 connection broke"), QLatin1StringView("The Wayland connection broke"),
          QLatin1StringView("The Wayland connection experienced a fatal error")}) {
        if (message.startsWith(last)) return true;
    }
    return false;
}

bool compositorPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")); }
