// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>

#include "core/count_text.h"

// A failure as the user is told of it: a count text that is no integer, or
// any other failure by its message. UTF-8 throughout. It keeps one copy of
// the text, however long: the message of a count text is made from it.
class Failure {
public:
    static Failure invalidCount(std::string text) { return Failure(true, std::move(text)); }
    static Failure other(std::string message) { return Failure(false, std::move(message)); }

    // What went wrong, whole.
    std::string message() const { return invalidCount_ ? tervika::invalidIntegerMessage(text_) : text_; }
    // The count text that is no integer, as typed, when that is the failure:
    // the message quotes it, and the dialog shows it apart.
    const std::string* invalidText() const { return invalidCount_ ? &text_ : nullptr; }
    // The message of any other failure.
    const std::string* otherMessage() const { return invalidCount_ ? nullptr : &text_; }

private:
    Failure(bool invalidCount, std::string text) : invalidCount_(invalidCount), text_(std::move(text)) {}

    bool invalidCount_;
    std::string text_;  // the count text, or the whole message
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
