// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>

#include "dialog/failure_reporter.h"

class QMessageBox;
class QWidget;

namespace tervika {

// Shows a failure in a modal error dialog captioned with the application's
// title, and returns while it is open. OK carries on; Cancel, Escape and the
// close box end the program with exit code 0. Timers keep ticking while it
// is open. The dialog is built once and shown again for every failure; what
// it says comes from dialog_text.h.
class ErrorDialog final : public FailureReporter {
public:
    explicit ErrorDialog(QWidget* parent) : parent_(parent) {}
    ~ErrorDialog() override;
    ErrorDialog(const ErrorDialog&) = delete;
    ErrorDialog& operator=(const ErrorDialog&) = delete;

    void report(const Failure& failure) override;

private:
    // A box that shows failures, made for the first and kept for the next.
    static QMessageBox* makeBox(QWidget* parent);

    QWidget* parent_;
    QPointer<QMessageBox> box_;
};

}  // namespace tervika
