// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "failure_reporter.h"
#include "window_driver.h"

// Keeps what would have gone to the error dialog.
class RecordingReporter final : public FailureReporter {
public:
    void report(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

// A main window with its failures recorded, shown and active.
class WindowTest : public testing::Test, public support::WindowDriver {
protected:
    WindowTest() {
        window.setFailureReporter(reporter);
        EXPECT_TRUE(show());
    }

    RecordingReporter reporter;
};
