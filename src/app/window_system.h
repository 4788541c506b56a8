// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

// What sets the window systems Qt runs on apart, where the program must know
// (window_system_linux.cpp for X11 and Wayland, window_system_other.cpp).

// Whether Qt's `message` is the last word of a platform that then ends the
// program at once, without a fatal message (a broken connection to the X
// server or the Wayland compositor).
bool announcesExit(QStringView message);

// Whether the window system places and sizes windows itself and tells a
// program neither its frame nor the room its panels take before the window
// is shown (Wayland).
bool compositorPlacesWindows();
