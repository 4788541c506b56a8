// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tervika {

// What the program says to its command line, and the status it then ends
// with, before anything reaches for the display.
struct CommandLineAnswer {
    int status;
    QString out;  // for standard output
    QString err;  // for standard error
};

// Reads the program's arguments (the program's own name first). --help
// (-h, -?, --help-all) and --version (-v) are answered with status 0; an
// option the program does not know, a Qt option without its value, or any
// other argument, with one line on standard error and status 2. Qt's own
// options (-platform NAME, -style NAME, -qwindowgeometry GEOMETRY, ...,
// with one dash or two) are left to Qt: then, as with no arguments, there
// is no answer and the program runs. Needs no application object.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments);

}  // namespace tervika
