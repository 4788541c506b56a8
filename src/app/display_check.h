// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

// Qt ends a program that cannot open a display with a fatal message and an
// abort (and so a core dump). For as long as this object lives, which should
// be exactly while the application object is being built, such a failure
// instead tells the user the reason Qt gave (the platform plugin is missing,
// no display could be opened) and what to do about it, the platform's way
// (display_failure.h), and ends the program with status 1. Qt's other
// messages of that time are held back and passed on when the start succeeds.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};
