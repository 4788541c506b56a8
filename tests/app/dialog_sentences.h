// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// How the error dialog's sentences read, for the tests of its text and of
// the box that shows it.
namespace support {

// Every paragraph starts with a LEFT-TO-RIGHT MARK.
inline const QString kLrm = QStringLiteral("\u200E");
// The two sentences after the message.
inline const QString kTail = "\n" + kLrm + "\n" + kLrm + "Press OK to ignore and risk data corruption.\n" + kLrm +
                             "Press Cancel to kill the program.";
// A text that is no integer is set apart between FIRST STRONG ISOLATE and
// POP DIRECTIONAL ISOLATE, in quotes: how the message begins and ends.
inline const QString kFsi = QStringLiteral("\u2068");
inline const QString kPdi = QStringLiteral("\u2069");
inline const QString kOpen = kLrm + "\"" + kFsi;
inline const QString kClose = kPdi + "\" is an invalid integer";

// A text typed into an edit, and what the dialog shows of it between the
// quotes, where that matters.
struct Typed {
    const char* name;
    QString typed;
    QString shown;
};

}  // namespace support
