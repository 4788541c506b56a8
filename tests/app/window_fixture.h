// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_space.h"
#include "failure_reporter.h"
#include "imgout.h"

// Keeps what would have gone to the error dialog.
class RecordingReporter final : public FailureReporter {
public:
    void report(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

// A main window with its failures recorded, shown on the offscreen screen.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        window.setFailureReporter(reporter);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename T>
    T* control(const char* name) {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QLineEdit* floorEdit() { return control<QLineEdit>("PoschodiaEdit"); }
    QLineEdit* windowEdit() { return control<QLineEdit>("OknaEdit"); }
    QSlider* floorSlider() { return control<QSlider>("PoschodiaTrckBar"); }
    QSlider* windowSlider() { return control<QSlider>("OknaTrckBar"); }
    QPushButton* buildButton() { return control<QPushButton>("Build"); }
    QTimer* buildTimer() { return control<QTimer>("BuildTimer"); }
    ImgOut* picture() { return control<ImgOut>("imgout"); }

    // Key presses that type `text`, letters beyond ASCII included.
    static void typeKeys(QWidget* widget, const QString& text) {
        for (const QChar ch : text) {
            if (ch.unicode() < 128) {
                QTest::keyClick(widget, ch.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
        }
    }

    // Replaces an edit's text the way a user does: select all, type.
    void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        typeKeys(edit, text);
    }

    void clickBuild() { QTest::mouseClick(buildButton(), Qt::LeftButton); }

    // Ticks of the construction timer, delivered at once.
    void ticks(int count) {
        for (int i = 0; i < count; ++i) window.BuildTimerTimer();
    }

    RecordingReporter reporter;
    TBuildSpace window;
};
