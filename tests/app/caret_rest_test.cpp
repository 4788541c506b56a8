// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyleHints>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

#include "input/caret_rest.h"
#include "window/build_space.h"

namespace {

using tervika::CaretRest;
using tervika::TBuildSpace;

using namespace std::chrono_literals;

// Well beyond a few blinks, so that the blinking is seen before the rest.
constexpr auto kIdle = 600ms;
// Short, so that a blinking cursor shows both its states quickly.
constexpr int kDesktopFlashTime = 200;

// Timers armed now for `object` and everything below it.
int armedTimers(QObject& object) {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    int armed = static_cast<int>(dispatcher->registeredTimers(&object).size());
    for (QObject* child : object.findChildren<QObject*>()) {
        armed += static_cast<int>(dispatcher->registeredTimers(child).size());
    }
    return armed;
}

class CaretRestTest : public testing::Test {
protected:
    // The desktop's flash time is set before the window and the rest exist.
    void start(int desktopFlashTime) {
        QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime);
        window.emplace();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*window));
        edit = window->findChild<QLineEdit*>(QStringLiteral("PoschodiaEdit"));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->hasFocus());
        rest.emplace(kIdle);
    }

    ~CaretRestTest() override {
        rest.reset();
        window.reset();
        QGuiApplication::styleHints()->setCursorFlashTime(savedFlashTime);
    }

    // Every timer of the window, its edits' blink timers included, and of the rest.
    int programTimers() { return armedTimers(*window) + armedTimers(*rest); }

    bool waitForRest() {
        return QTest::qWaitFor([this] { return rest->resting(); }, 5000);
    }

    QImage editImage() { return edit->grab().toImage(); }

    // The edit as drawn with its cursor shown: of the two images a blinking
    // cursor gives, the one with more dark pixels.
    QImage editWithCursorShown() {
        QImage a = editImage();
        QImage b;
        const bool blinked = QTest::qWaitFor(
            [&] {
                b = editImage();
                return b != a;
            },
            4 * kDesktopFlashTime);
        EXPECT_TRUE(blinked) << "the cursor does not blink";
        return darkPixels(a) > darkPixels(b) ? a : b;
    }

    static int darkPixels(const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
        }
        return dark;
    }

    const int savedFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    std::optional<TBuildSpace> window;
    std::optional<CaretRest> rest;
    QLineEdit* edit = nullptr;
};

TEST_F(CaretRestTest, AfterTheIdleTimeTheCursorStaysShownAndNoTimerIsArmed) {
    start(kDesktopFlashTime);
    const QImage shown = editWithCursorShown();
    EXPECT_GT(programTimers(), 0) << "blinking, the edit has its timer";

    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(programTimers(), 0);
    EXPECT_EQ(editImage(), shown);
    // Long enough for a few blinks: the cursor stays.
    QTest::qWait(3 * kDesktopFlashTime);
    EXPECT_EQ(editImage(), shown);
    EXPECT_EQ(programTimers(), 0);
}

struct Input {
    const char* name;
    std::function<void(TBuildSpace&, QLineEdit&)> give;
};

TEST_F(CaretRestTest, InputStartsTheBlinkingAgainAndTheNextIdleTimeRestsIt) {
    const Input inputs[] = {
        {"key", [](TBuildSpace&, QLineEdit& edit) { QTest::keyClick(&edit, Qt::Key_End); }},
        {"mouse move", [](TBuildSpace& window, QLineEdit&) { QTest::mouseMove(&window, QPoint(300, 300)); }},
        {"click on the picture",
         [](TBuildSpace& window, QLineEdit&) { QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(100, 100)); }},
    };
    start(kDesktopFlashTime);
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.name);
        ASSERT_TRUE(waitForRest());
        ASSERT_EQ(programTimers(), 0);

        input.give(*window, *edit);
        EXPECT_FALSE(rest->resting());
        EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), kDesktopFlashTime);
        EXPECT_GE(armedTimers(*edit), 1) << "the edit blinks again";
        editWithCursorShown();
    }
}

TEST_F(CaretRestTest, ACursorTheDesktopKeepsFromBlinkingStaysSo) {
    start(0);
    ASSERT_TRUE(waitForRest());
    EXPECT_EQ(programTimers(), 0);
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    EXPECT_EQ(armedTimers(*edit), 0);
}

}  // namespace
