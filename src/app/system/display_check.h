// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

class QWidget;

namespace tervika {

class ConnectionWatch;

// Qt ends a program that cannot reach the window system in one of several
// ways: a fatal message and an abort (and so a core dump), or, when the
// connection breaks after the application object is built, a warning and an
// exit of its own. For as long as this object watches, which should be from
// before the application object is built until the main window is first on
// screen, every such ending instead tells the user the reason Qt gave (the
// platform plugin is missing, no display could be opened, the connection
// broke) and what to do about it, in one report the platform's way
// (display_failure.h), and ends the program with status 1; Qt's own report,
// where it makes one (a message box on Windows), is kept back. So does a
// connection that the window system closed while Qt waits on it
// (ConnectionWatch). Qt's other messages of that time are held back and
// passed on, before that report or when the start succeeds.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Stops watching once `window` is first on screen and painted.
    void endOnceShown(QWidget& window);
    // Stops watching now, passing on what was held; once only.
    void end();

private:
    std::unique_ptr<ConnectionWatch> connectionWatch_;
};

}  // namespace tervika
