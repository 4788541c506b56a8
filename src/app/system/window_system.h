// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>

class QWidget;

namespace tervika {

// What sets the window systems Qt runs on apart, where the program must know
// (window_system_unix.cpp for X11 and Wayland, window_system_windows.cpp).

// Whether Qt's `message` is the last word of a platform that then ends the
// program at once, without a fatal message (a broken connection to the X
// server or the Wayland compositor).
bool announcesExit(QStringView message);

// Whether Qt's `message` about a platform that failed to start is a guess
// that Qt's other messages of that time, from the logging `categories`
// named, prove wrong: from Qt 6.5 on, a failed X11 platform always says that
// it needs libxcb-cursor, also when the platform loaded (and so found its
// libraries) and then found no X server.
bool disprovedGuess(QStringView message, const QStringList& categories);

// Watches the connection to the window system, from a thread of its own,
// for as long as it lives: when the other end has hung up and the program
// still runs half a second later, it calls `broke` there, with the reason.
// Qt's X11 platform ends the program itself when the connection breaks
// (announcesExit), and so does its Wayland platform on Debian 12's
// libwayland (1.21). Debian 13's (1.23) takes a message that the closed
// socket cut short for one whose rest is still to come: Qt's first round
// trip to the compositor waits for that rest, at full speed, for ever.
// Elsewhere nothing of the kind happens, and this does nothing.
class ConnectionWatch {
public:
    explicit ConnectionWatch(std::function<void(const QString& reason)> broke);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    // The reason `broke` would be given, when the other end has hung up by
    // now (at one look, from any thread); otherwise an empty text. A
    // platform may fail on such a connection before the watch speaks, with
    // a reason that only follows from the hang-up (on Debian 13, that the
    // compositor offered no shell).
    QString brokenNow() const;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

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
