// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/display_failure.h"

#include <QLatin1StringView>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace tervika {

// One line on standard error: X11 or Wayland could not be reached, or Qt has
// no plugin for the one asked for.
void reportDisplayFailure(const QString& reasons, bool pluginMissing) {
    const QLatin1StringView advice = pluginMissing
                                         ? QLatin1StringView(
                                               "install that platform plugin (for Wayland the package qt6-wayland), "
                                               "or name one that is installed in QT_QPA_PLATFORM (xcb for X11)")
                                         : QLatin1StringView(
                                               "run it on a desktop, or set DISPLAY to a running X server "
                                               "or WAYLAND_DISPLAY to a running Wayland compositor");
    const QString line = QStringLiteral("tervika: cannot connect to the window system: %1; %2\n").arg(reasons, advice);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt's report is a line on standard error, which the display check holds.
void holdQtFailureReport() {}

void releaseQtFailureReport() {}

}  // namespace tervika
