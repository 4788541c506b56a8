// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/colour.h"
#include "dialog/failure_reporter.h"
#include "window/qt_colour.h"
#include "window_driver.h"

namespace support {

// The sky: the window's colour, and the picture's after a click clears it.
// The scene's own colour; the core's tests hold its value.
inline const QColor kSky = tervika::toQColor(tervika::colours::kSky);

// Keeps what would have gone to the error dialog: each failure's message,
// and the typed text it quotes, if any.
class RecordingReporter final : public tervika::FailureReporter {
public:
    void report(const tervika::Failure& failure) override {
        messages.push_back(failure.message());
        invalidTexts.push_back(failure.kind() == tervika::Failure::Kind::InvalidCount ? std::optional(failure.text())
                                                                                      : std::nullopt);
    }
    void clear() {
        messages.clear();
        invalidTexts.clear();
    }
    std::vector<std::string> messages;
    std::vector<std::optional<std::string>> invalidTexts;
};

}  // namespace support

// A main window with its failures recorded, shown and active.
class WindowTest : public testing::Test, public support::WindowDriver {
protected:
    WindowTest() {
        window.setFailureReporter(reporter);
        EXPECT_TRUE(show());
    }

    support::RecordingReporter reporter;
};
