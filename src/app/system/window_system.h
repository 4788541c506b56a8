// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <functional>

class QWidget;

namespace tervika {

// What sets the window systems Qt runs on apart, where the program must know
// (window_system_unix.cpp for X11 and Wayland, window_system_windows.cpp).

// Whether Qt's `message` is the last word of a platform that then ends the
// program at once, without a fatal message (a broken connection to the X
// server or the Wayland compositor).
bool announcesExit(QStringView message);

// Whether the window system places and sizes windows itself and tells a
// program neither its frame nor the room its panels take before the window
// is shown (Wayland).
bool compositorPlacesWindows();

// Calls `framed` whenever a window manager may have framed `window` anew
// after it was shown: on X11 when one reparents it or sets its frame
// extents, as one does that starts late or replaces the one before. Qt tells
// of neither when the window stays where it was on the screen. Elsewhere
// the window system frames a window once, before it is shown, and this does
// nothing. The watch goes with the window.
void watchFraming(QWidget& window, std::function<void()> framed);

// Asks the window system again to show `window`, which was just shown, for
// as long as it is neither on screen nor taken by a window manager: on X11 a
// window manager that has announced itself but is still starting can hold
// the request to show it, unanswered, until some other request wakes it
// (openbox reads it while it loads its theme, then sleeps with it queued).
// The window is asked for again 2 s after it was shown, then after 4, 8, 16
// and 32 s more, unless it is on screen or a window manager has taken it
// (it has WM_STATE, whether shown or minimised). A window on screen at once,
// as at an ordinary start, costs one timer that never fires. Elsewhere the
// request cannot be lost, and this does nothing.
void askAgainUntilShown(QWidget& window);

// Centres `dialog`, just shown, over its parent's window where no window
// manager places it and Qt's own placement cannot tell the frames apart (a
// web page, where each show makes the dialog's window anew and Qt's guess of
// its frame moved every third one 10 pixels right and 40 lower). Its place is
// then its own: Qt leaves it there when it shows again. Elsewhere the window
// manager or Qt places it, and this does nothing.
void placeDialog(QWidget& dialog);

// Where the window system draws no title bar around the window (a web page,
// whose canvas the window fills), shows the window's title where it can be
// seen there, as the page's title, now and whenever it changes. Elsewhere
// the title bar shows it, and this does nothing.
void showWindowTitle(QWidget& window);

}  // namespace tervika
