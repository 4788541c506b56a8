// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace tervika {

// While it lives, the ways the system asks a program to end (the session
// ending, Ctrl+C, a closed terminal) end this one as closing the window
// does: every running event loop ends, a modal dialog's included, the main
// loop returns and the program exits with 0. What that takes depends on the
// platform (session_endings_unix.cpp, session_endings_windows.cpp). One at a
// time; needs the application object.
class SessionEndings {
public:
    SessionEndings();
    ~SessionEndings();
    SessionEndings(const SessionEndings&) = delete;
    SessionEndings& operator=(const SessionEndings&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

// Ends the program as closing its window does: every running event loop
// ends, the main loop returns and the program exits with 0. In a web page,
// where the main loop never returns, the windows go instead and the page is
// told that the program has ended, which it then says.
void endProgram();

}  // namespace tervika
