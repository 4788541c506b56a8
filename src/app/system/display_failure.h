// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;

// Tells the user, the platform's way, that the program cannot reach the
// window system, with Qt's reasons and what to do about it, and ends the
// program with status 1 (display_failure_unix.cpp,
// display_failure_windows.cpp).
[[noreturn]] void reportDisplayFailure(const QString& reasons, bool pluginMissing);
