// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "failure_reporter.h"

class QMessageBox;
class QWidget;

// Shows a failure in a modal error dialog captioned with the application's
// title. OK carries on; Cancel, Escape and the close box end the program with
// exit code 0. Timers keep ticking while it is open.
class ErrorDialog final : public FailureReporter {
public:
    explicit ErrorDialog(QWidget* parent) : parent_(parent) {}

    void report(const std::string& message) override;

    // The dialog's text for a failure message.
    static QString text(const QString& message);
    // The message as the dialog's text shows it: whole when short, else its
    // beginning and end around an ellipsis.
    static QString shortened(const QString& message);

private:
    QWidget* parent_;
};
