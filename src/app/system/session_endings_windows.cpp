// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/session_endings.h"

#include <QCoreApplication>

namespace tervika {

// Qt's Windows platform does it all: WM_CLOSE (taskkill without /f) closes
// the window, which ends the main loop, and the session's end
// (WM_QUERYENDSESSION, then WM_ENDSESSION) quits it without holding the
// logoff up, since the program has nothing to save.
struct SessionEndings::Watch {};

SessionEndings::SessionEndings() = default;

SessionEndings::~SessionEndings() = default;

void endProgram() { QCoreApplication::exit(0); }

}  // namespace tervika
