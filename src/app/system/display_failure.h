// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

namespace tervika {

// How the program tells the user that it cannot reach the window system
// (display_failure_unix.cpp, display_failure_windows.cpp).

// Tells the user, the platform's way, that the program cannot reach the
// window system, with Qt's reasons and what to do about it, and ends the
// program with status 1.
[[noreturn]] void reportDisplayFailure(const QString& reasons, bool pluginMissing);

// From hold until release, Qt's own report of a platform that cannot start
// is kept from the user, so that reportDisplayFailure's is the only one: Qt
// for Windows shows a message box of its own before its fatal message.
// Elsewhere Qt only prints, and these do nothing.
void holdQtFailureReport();
void releaseQtFailureReport();

}  // namespace tervika
