// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "error_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kTail =
    QStringLiteral("\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.");
// The quoted text is shown between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE.
const QString kFsi = QStringLiteral("\u2068");
const QString kPdi = QStringLiteral("\u2069");

TEST(ErrorDialogText, AddsAFullStopUnlessThereIsOneThenTheTwoSentences) {
    EXPECT_EQ(ErrorDialog::text(QStringLiteral("\"0x\" is an invalid integer")),
              "\"" + kFsi + "0x" + kPdi + "\" is an invalid integer." + kTail);
    EXPECT_EQ(ErrorDialog::text(QStringLiteral("ends.")), QStringLiteral("ends.") + kTail);
    EXPECT_EQ(ErrorDialog::text(QString()), QStringLiteral(".") + kTail);
}

// Shows the real dialog for `message` and, once it is up, hands it to `act`.
// Returns what the event loop ended with: 0 when the dialog ended the
// program, 99 when it did not.
int withDialog(ErrorDialog& dialog, const std::string& message, std::function<void(QMessageBox&)> act) {
    // The dialog is the only window here: its closing must not end the loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);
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

int withDialog(const std::string& message, std::function<void(QMessageBox&)> act) {
    ErrorDialog dialog(nullptr);
    return withDialog(dialog, message, std::move(act));
}

// The button that shows and hides the details, if the dialog has details.
QAbstractButton* detailsButton(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole) return button;
    }
    return nullptr;
}

TEST(ErrorDialog, ShowsThePlainMessageUnderTheApplicationTitleAndOkCarriesOn) {
    const int ended = withDialog("\"<b>1</b>\" is an invalid integer", [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QCoreApplication::applicationName());
        EXPECT_EQ(box.windowTitle(), QStringLiteral("app_tests"));
        EXPECT_EQ(box.text(), "\"" + kFsi + "<b>1</b>" + kPdi + "\" is an invalid integer." + kTail);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Ok));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(ended, 99);
}

TEST(ErrorDialog, StaysOnTheScreenForAHugeTextAndKeepsItsEndsUnderDetails) {
    const std::string message = "\"" + std::string(100000, '7') + "<b>\" is an invalid integer";
    withDialog(message, [&](QMessageBox& box) {
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box.frameGeometry()))
            << box.frameGeometry().width() << "x" << box.frameGeometry().height();
        for (const auto which : {QMessageBox::Ok, QMessageBox::Cancel}) {
            QAbstractButton* button = box.button(which);
            EXPECT_TRUE(button->isVisible());
            EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        }
        EXPECT_EQ(box.detailedText(), "\"" + kFsi + QString(2000, u'7') + QStringLiteral("\u2026") +
                                          QString(1997, u'7') + "<b>" + kPdi + "\" is an invalid integer\n\n" +
                                          "The text has 100003 characters; only its first and last 2000 are shown.");
        EXPECT_TRUE(box.text().startsWith("\"" + kFsi + "777"));
        EXPECT_TRUE(box.text().contains("<b>" + kPdi + "\" is an invalid integer.\n\nPress OK"));
        EXPECT_TRUE(box.textInteractionFlags() & Qt::TextSelectableByMouse);
        box.button(QMessageBox::Ok)->click();
    });
}

TEST(ErrorDialog, ShowsAShortMessageWholeWithoutDetails) {
    const std::string message = "\"" + std::string(70, '7') + "\" is an invalid integer";
    withDialog(message, [&](QMessageBox& box) {
        EXPECT_EQ(box.text(), "\"" + kFsi + QString(70, u'7') + kPdi + "\" is an invalid integer." + kTail);
        EXPECT_TRUE(box.detailedText().isEmpty());
        box.button(QMessageBox::Ok)->click();
    });
}

// Whether the characters of `words` stand on screen in the order they are
// written, left to right, in the paragraph of `text` that holds them.
bool readsInOrder(const QString& text, const QString& words) {
    for (const QString& paragraph : text.split(u'\n')) {
        const qsizetype start = paragraph.lastIndexOf(words);
        if (start < 0) continue;
        QTextLayout layout(paragraph, QApplication::font());
        QTextOption option;
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        for (qsizetype at = start; at + 1 < start + words.size(); ++at) {
            if (!(line.cursorToX(static_cast<int>(at)) < line.cursorToX(static_cast<int>(at + 1)))) return false;
        }
        return true;
    }
    ADD_FAILURE() << "no paragraph holds " << words.toStdString();
    return false;
}

struct Typed {
    const char* what;
    QString typed;
    QString shown;  // between the quotes
};

class ErrorDialogIsolationTest : public testing::TestWithParam<Typed> {};

TEST_P(ErrorDialogIsolationTest, NothingTypedReordersTheProgramsWords) {
    const QString message = "\"" + GetParam().typed + "\" is an invalid integer";
    const QString text = ErrorDialog::text(message);
    EXPECT_EQ(text, "\"" + GetParam().shown + "\" is an invalid integer." + kTail) << GetParam().what;
    EXPECT_TRUE(readsInOrder(text, QStringLiteral("\" is an invalid integer."))) << GetParam().what;
    // Laid out as it came, the message itself reads backwards.
    if (GetParam().typed.contains(u'\u202E')) {
        EXPECT_FALSE(readsInOrder(message, QStringLiteral(" is an invalid")));
    }
}

INSTANTIATE_TEST_SUITE_P(DirectionMarks, ErrorDialogIsolationTest,
                         testing::Values(Typed{"an override", QStringLiteral("\u202E12ab"),
                                               kFsi + QStringLiteral("\u202E12ab") + kPdi},
                                         Typed{"an isolate closed early", QStringLiteral("\u2069\u202Eab"),
                                               kFsi + kFsi + QStringLiteral("\u2069\u202Eab") + kPdi},
                                         Typed{"an isolate left open", QStringLiteral("\u2067ab"),
                                               kFsi + QStringLiteral("\u2067ab") + kPdi + kPdi},
                                         Typed{"a paragraph break", QStringLiteral("a\n\u202Eb"),
                                               kFsi + "a" + kPdi + "\n" + kFsi + QStringLiteral("\u202Eb") + kPdi},
                                         Typed{"the program's words", QStringLiteral("\u202E1\" is an invalid integer"),
                                               kFsi + QStringLiteral("\u202E1\" is an invalid integer") + kPdi}));

class ErrorDialogShorteningTest : public testing::TestWithParam<QString> {};

// A long text shows its first 40 and last 20 characters, whole.
TEST_P(ErrorDialogShorteningTest, CutsOnlyBetweenWholeCharacters) {
    const QString character = GetParam();
    QString typed;
    for (int i = 0; i < 200; ++i) typed += character;
    const QString message = "\"" + typed + "\" is an invalid integer";
    EXPECT_EQ(ErrorDialog::text(message), "\"" + kFsi + character.repeated(40) + QStringLiteral("\u2026") +
                                              character.repeated(20) + kPdi + "\" is an invalid integer." + kTail);
    EXPECT_EQ(ErrorDialog::details(message), "\"" + kFsi + typed + kPdi + "\" is an invalid integer");
}

INSTANTIATE_TEST_SUITE_P(Characters, ErrorDialogShorteningTest,
                         testing::Values(QStringLiteral("\U0001F600"), QStringLiteral("e\u0301"),
                                         QStringLiteral("\U0001F1F8\U0001F1F0")));

TEST(ErrorDialogText, ShortensALetterUnderEndlessAccentsBetweenCodePoints) {
    const QString message = "\"e" + QString(100000, QChar(0x301)) + "\U0001F600\" is an invalid integer";
    const QString text = ErrorDialog::text(message);
    EXPECT_LT(text.size(), 2000);
    EXPECT_TRUE(text.contains(QStringLiteral("\u0301\u2026\U0001F600")));
    EXPECT_LT(ErrorDialog::details(message).size(), 70000);
}

TEST(ErrorDialogText, DetailsOfAMegabyteHoldItsEndsAndItsLength) {
    const QString typed = "1" + QString(1'000'000, u'2') + "3";
    const QString details = ErrorDialog::details("\"" + typed + "\" is an invalid integer");
    EXPECT_EQ(details, "\"" + kFsi + typed.first(2000) + QStringLiteral("\u2026") + typed.last(2000) + kPdi +
                           "\" is an invalid integer\n\nThe text has 1000002 characters; only its first and last "
                           "2000 are shown.");
    // Not a conversion's message: shortened all the same.
    const QString other = ErrorDialog::details(QString(10'000, u'x'));
    EXPECT_TRUE(other.startsWith(QString(2000, u'x') + QStringLiteral("\u2026") + QString(2000, u'x') + "\n\n"));
    EXPECT_TRUE(
        other.endsWith(QStringLiteral("The message has 10000 characters; only its first and last 2000 are shown.")));
}

TEST(ErrorDialog, ReusesOneBoxAndStartsEachFailureAfresh) {
    ErrorDialog dialog(nullptr);
    QMessageBox* first = nullptr;
    const std::string long_message = "\"" + std::string(5000, '7') + "\" is an invalid integer";
    EXPECT_EQ(withDialog(dialog, long_message,
                         [&](QMessageBox& box) {
                             first = &box;
                             ASSERT_NE(detailsButton(box), nullptr);
                             detailsButton(box)->click();  // shown, and left open
                             box.button(QMessageBox::Ok)->click();
                         }),
              99);
    EXPECT_EQ(withDialog(dialog, "\"y\" is an invalid integer",
                         [&](QMessageBox& box) {
                             EXPECT_EQ(&box, first);
                             EXPECT_EQ(box.text(), "\"" + kFsi + "y" + kPdi + "\" is an invalid integer." + kTail);
                             EXPECT_EQ(detailsButton(box), nullptr);
                             EXPECT_TRUE(box.detailedText().isEmpty());
                             box.button(QMessageBox::Cancel)->click();
                         }),
              0);
    // Cancel before does not count now.
    EXPECT_EQ(withDialog(dialog, long_message,
                         [&](QMessageBox& box) {
                             EXPECT_EQ(&box, first);
                             ASSERT_NE(detailsButton(box), nullptr);
                             EXPECT_EQ(detailsButton(box)->text(), QMessageBox::tr("Show Details..."));
                             QTest::keyClick(&box, Qt::Key_Return);
                         }),
              99);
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
