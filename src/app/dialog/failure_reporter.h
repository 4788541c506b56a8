// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include "core/failure.h"

namespace tervika {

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

}  // namespace tervika
