// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "error_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kTail = QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");

TEST(ErrorDialogText, AddsAFullStopUnlessThereIsOneThenTheTwoSentences) {
    EXPECT_EQ(ErrorDialog::text(QStringLiteral("\"0x\" is an invalid integer")),
              QStringLiteral("\"0x\" is an invalid integer.") + kTail);
    EXPECT_EQ(ErrorDialog::text(QStringLiteral("ends.")), QStringLiteral("ends.") + kTail);
    EXPECT_EQ(ErrorDialog::text(QString()), QStringLiteral(".") + kTail);
}

// Shows the real dialog for `message` and, once it is up, hands it to `act`.
// Returns what the event loop ended with: 0 when the dialog ended the
// program, 99 when it did not.
int withDialog(const std::string& message, std::function<void(QMessageBox&)> act) {
    // The dialog is the only window here: its closing must not end the loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    ErrorDialog dialog(nullptr);
    QTimer carriedOn;
    carriedOn.setSingleShot(true);
    QObject::connect(&carriedOn, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                ADD_FAILURE() << "no dialog";
                QCoreApplication::exit(98);
                return;
            }
            act(*box);
        });
        dialog.report(message);
        carriedOn.start(20);
    });
    const int ended = QCoreApplication::exec();
    QApplication::setQuitOnLastWindowClosed(true);
    return ended;
}

TEST(ErrorDialog, ShowsThePlainMessageUnderTheApplicationTitleAndOkCarriesOn) {
    const int ended = withDialog("\"<b>1</b>\" is an invalid integer", [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QCoreApplication::applicationName());
        EXPECT_EQ(box.windowTitle(), QStringLiteral("app_tests"));
        EXPECT_EQ(box.text(), QStringLiteral("\"<b>1</b>\" is an invalid integer.") + kTail);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Ok));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(ended, 99);
}

TEST(ErrorDialog, TimersKeepTickingWhileItIsOpen) {
    int ticks = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    withDialog("\"\" is an invalid integer", [&](QMessageBox& box) {
        const int before = ticks;
        QTest::qWait(100);
        EXPECT_GT(ticks, before);
        box.button(QMessageBox::Ok)->click();
    });
}

TEST(ErrorDialog, StaysOnTheScreenForAHugeTextAndKeepsItWholeUnderDetails) {
    const std::string message = "\"" + std::string(100000, '7') + "<b>\" is an invalid integer";
    withDialog(message, [&](QMessageBox& box) {
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box.frameGeometry())) << box.frameGeometry().width() << "x"
                                                         << box.frameGeometry().height();
        for (const auto which : {QMessageBox::Ok, QMessageBox::Cancel}) {
            QAbstractButton* button = box.button(which);
            EXPECT_TRUE(button->isVisible());
            EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        }
        EXPECT_EQ(box.detailedText().toStdString(), message);
        EXPECT_TRUE(box.text().startsWith(QStringLiteral("\"777")));
        EXPECT_TRUE(box.text().contains(QStringLiteral("<b>\" is an invalid integer.\n\nPress OK")));
        EXPECT_TRUE(box.textInteractionFlags() & Qt::TextSelectableByMouse);
        box.button(QMessageBox::Ok)->click();
    });
}

TEST(ErrorDialog, ShowsAShortMessageWholeWithoutDetails) {
    const std::string message = "\"" + std::string(70, '7') + "\" is an invalid integer";
    withDialog(message, [&](QMessageBox& box) {
        EXPECT_EQ(box.text(), QString::fromStdString(message) + QStringLiteral(".") + kTail);
        EXPECT_TRUE(box.detailedText().isEmpty());
        box.button(QMessageBox::Ok)->click();
    });
}

struct Ending {
    const char* how;
    std::function<void(QMessageBox&)> act;
};

class ErrorDialogEndingTest : public testing::TestWithParam<Ending> {};

TEST_P(ErrorDialogEndingTest, EndsTheProgramWithExitCodeZero) {
    EXPECT_EQ(withDialog("\"x\" is an invalid integer", GetParam().act), 0) << GetParam().how;
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ErrorDialogEndingTest,
    testing::Values(Ending{"Cancel", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }},
                    Ending{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
                    Ending{"close box", [](QMessageBox& box) { box.close(); }}));

}  // namespace
