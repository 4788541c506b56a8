// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/display_failure.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace tervika {

// A line in the browser's console, and an ending with status 1, which the
// page (index.html) turns into a sentence of its own.
void reportDisplayFailure(const QString& reasons, bool) {
    const QString line = QStringLiteral("tervika: cannot start in this browser: %1\n").arg(reasons);
    std::fputs(line.toUtf8().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt's report is a line in the console, which the display check holds.
void holdQtFailureReport() {}

void releaseQtFailureReport() {}

}  // namespace tervika
