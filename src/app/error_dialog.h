// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QString>

#include "failure_reporter.h"

class QMessageBox;
class QWidget;

// Shows a failure in a modal error dialog captioned with the application's
// title. OK carries on; Cancel, Escape and the close box end the program with
// exit code 0. Timers keep ticking while it is open. The dialog is built once
// and shown again for every failure.
class ErrorDialog final : public FailureReporter {
public:
    explicit ErrorDialog(QWidget* parent) : parent_(parent) {}
    ~ErrorDialog() override;
    ErrorDialog(const ErrorDialog&) = delete;
    ErrorDialog& operator=(const ErrorDialog&) = delete;

    void report(const std::string& message) override;

    // The dialog's text for a failure message. A long message shows only its
    // beginning and end around an ellipsis, cut between whole characters. In
    // a conversion's message ("text" is an invalid integer) every invisible
    // character of the quoted text (controls, format characters, direction
    // marks) shows as an escape, \u{200B}, and the quoted text is set apart
    // as a bidirectional isolate, so that nothing typed can reorder the words
    // around it; only the quoted text is ever shortened. Every paragraph is
    // laid out left to right (it starts with a LEFT-TO-RIGHT MARK).
    static QString text(const QString& message);
    // What "Show Details..." holds: nothing when the text shows the whole
    // message; else the message, shown as in the text, and when it is long,
    // only its first and last few thousand characters and how many
    // characters it has in all, so that it lays out at once.
    static QString details(const QString& message);
    // A copy of the dialog's text as it shows: without the invisible marks
    // that text() and details() add.
    static QString withoutMarks(QString copied);

private:
    QMessageBox& freeBox();

    QWidget* parent_;
    QPointer<QMessageBox> box_;
};
