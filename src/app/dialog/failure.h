// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "core/count_text.h"

// A failure as the user is told of it. UTF-8 throughout.
struct Failure {
    // What went wrong, whole.
    std::string message;
    // When the failure is a count text that is no integer, that text, as
    // typed: the message quotes it, and the dialog shows it apart.
    std::optional<std::string> invalidText;

    // The failure of a count text that is no integer.
    static Failure invalidCount(const tervika::CountTextError& error) {
        return {.message = error.message(), .invalidText = error.text()};
    }
};

// Where the window's handlers hand a failure: the one way a failure reaches
// the user. Tests put a recorder in place of the dialog.
class FailureReporter {
public:
    virtual ~FailureReporter() = default;
    virtual void report(const Failure& failure) = 0;

protected:
    FailureReporter() = default;
    FailureReporter(const FailureReporter&) = default;
    FailureReporter& operator=(const FailureReporter&) = default;
};
