// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "error_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/row_name.h"

namespace {

// Every paragraph starts with a LEFT-TO-RIGHT MARK.
const QString kLrm = QStringLiteral("\u200E");
const QString kTail = "\n" + kLrm + "\n" + kLrm + "Press OK to ignore and risk data corruption.\n" + kLrm +
                      "Press Cancel to kill the program.";
// The quoted text is shown between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE.
const QString kFsi = QStringLiteral("\u2068");
const QString kPdi = QStringLiteral("\u2069");
// How a conversion's message begins and ends in the dialog.
const QString kOpen = kLrm + "\"" + kFsi;
const QString kClose = kPdi + "\" is an invalid integer";

TEST(ErrorDialogText, AddsAFullStopUnlessThereIsOneThenTheTwoSentences) {
    EXPECT_EQ(ErrorDialog::text(QStringLiteral("\"0x\" is an invalid integer")), kOpen + "0x" + kClose + "." + kTail);
    EXPECT_EQ(ErrorDialog::text(QStringLiteral("ends.")), kLrm + "ends." + kTail);
    EXPECT_EQ(ErrorDialog::text(QString()), kLrm + "." + kTail);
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
        EXPECT_EQ(box.text(), kOpen + "<b>1</b>" + kClose + "." + kTail);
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
        EXPECT_EQ(box.detailedText(), kOpen + QString(2000, u'7') + QStringLiteral("\u2026") + QString(1997, u'7') +
                                          "<b>" + kClose + "\n" + kLrm + "\n" + kLrm +
                                          "The text has 100003 characters; only its first and last 2000 are shown.");
        EXPECT_TRUE(box.text().startsWith(kOpen + "777"));
        EXPECT_TRUE(box.text().contains("<b>" + kClose + "." + kTail));
        EXPECT_TRUE(box.textInteractionFlags() & Qt::TextSelectableByMouse);
        box.button(QMessageBox::Ok)->click();
    });
}

TEST(ErrorDialog, ShowsAShortMessageWholeWithoutDetails) {
    const std::string message = "\"" + std::string(70, '7') + "\" is an invalid integer";
    withDialog(message, [&](QMessageBox& box) {
        EXPECT_EQ(box.text(), kOpen + QString(70, u'7') + kClose + "." + kTail);
        EXPECT_TRUE(box.detailedText().isEmpty());
        box.button(QMessageBox::Ok)->click();
    });
}

struct Typed {
    const char* name;
    QString typed;
    QString shown;  // between the quotes
};

class ErrorDialogInvisiblesTest : public testing::TestWithParam<Typed> {};

TEST_P(ErrorDialogInvisiblesTest, ShowEachInvisibleCharacterAsAnEscape) {
    const QString message = "\"" + GetParam().typed + "\" is an invalid integer";
    EXPECT_EQ(ErrorDialog::text(message), kOpen + GetParam().shown + kClose + "." + kTail);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Characters, ErrorDialogInvisiblesTest,
    testing::Values(
        Typed{"NUL between digits", QStringLiteral("1") + QChar(0) + "2", QStringLiteral("1\\u{0000}2")},
        Typed{"a zero-width space", QStringLiteral("1\u200B2"), QStringLiteral("1\\u{200B}2")},
        Typed{"a byte order mark", QStringLiteral("\uFEFF7"), QStringLiteral("\\u{FEFF}7")},
        Typed{"a tab and a line break", QStringLiteral("1\t\n"), QStringLiteral("1\\u{0009}\\u{000A}")},
        Typed{"a right-to-left override", QStringLiteral("\u202E12ab"), QStringLiteral("\\u{202E}12ab")},
        Typed{"an isolate closed early", QStringLiteral("\u2069ab"), QStringLiteral("\\u{2069}ab")},
        Typed{"a lone surrogate", QString(QChar(0xD800)) + "1", QStringLiteral("\\u{D800}1")},
        Typed{"a variation selector", QStringLiteral("7\uFE0F"), QStringLiteral("7\\u{FE0F}")},
        Typed{"a tag character beyond the BMP", QStringLiteral("7\U000E0041"), QStringLiteral("7\\u{E0041}")},
        Typed{"visible text as typed", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \U0001F600 \\u{0}"),
              QStringLiteral("\u05E9\u05DC\u05D5\u05DD \U0001F600 \\u{0}")}),
    RowName());
// clang-format on

TEST(ErrorDialogText, ShortensBetweenWholeEscapes) {
    const QString nul = QStringLiteral("\\u{0000}");
    const QString message = "\"" + QString(200, QChar(0)) + "\" is an invalid integer";
    // 40 and 20 characters at most on either side: five escapes, and two.
    EXPECT_EQ(ErrorDialog::text(message),
              kOpen + nul.repeated(5) + QStringLiteral("\u2026") + nul.repeated(2) + kClose + "." + kTail);
    EXPECT_EQ(ErrorDialog::details(message), kOpen + nul.repeated(200) + kClose);
}

// Where a character stands on screen: its line, and its left and right edges.
struct Place {
    int line;
    qreal left;
    qreal right;
};

Place placeOf(const QTextBlock& block, int at) {
    const QTextLine line = block.layout()->lineForTextPosition(at);
    const qreal leading = line.cursorToX(at, QTextLine::Leading);
    const qreal trailing = line.cursorToX(at, QTextLine::Trailing);
    return {line.lineNumber(), std::min(leading, trailing), std::max(leading, trailing)};
}

bool before(const Place& a, const Place& b) { return a.line < b.line || (a.line == b.line && a.right <= b.left + 0.5); }

// Checks, on the layout that `document` shows, that the paragraph with the
// conversion's message reads left to right: the opening quote, then every
// character of the quoted text, then the closing quote and the words
// `" is an invalid integer`, each after the one before.
void expectReadsLeftToRight(QTextDocument& document, const char* where) {
    SCOPED_TRACE(where);
    document.size();  // lays it all out
    const QString end = QStringLiteral("\" is an invalid integer");
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const qsizetype close = text.lastIndexOf(end);
        if (close < 0) continue;
        ASSERT_GT(block.layout()->lineCount(), 0);
        const int open = static_cast<int>(text.indexOf(u'"'));
        ASSERT_GE(open, 0);
        const Place opening = placeOf(block, open);
        const Place closing = placeOf(block, static_cast<int>(close));
        for (int at = open + 1; at < close; ++at) {
            if (text[at] == kFsi[0] || text[at] == kPdi[0]) continue;
            const Place typed = placeOf(block, at);
            EXPECT_TRUE(before(opening, typed)) << "character " << at << " stands before the opening quote";
            EXPECT_TRUE(before(typed, closing)) << "character " << at << " stands after the closing quote";
        }
        for (int at = static_cast<int>(close); at + 1 < close + end.size(); ++at) {
            if (text[at + 1] == u' ') continue;  // a space may end a line
            EXPECT_TRUE(before(placeOf(block, at), placeOf(block, at + 1))) << "the words, at " << at;
        }
        return;
    }
    ADD_FAILURE() << "no paragraph holds the conversion's message";
}

class ErrorDialogDirectionTest : public testing::TestWithParam<Typed> {};

TEST_P(ErrorDialogDirectionTest, TheSentencesReadLeftToRightOnScreen) {
    const std::string message = ("\"" + GetParam().typed + "\" is an invalid integer").toStdString();
    withDialog(message, [](QMessageBox& box) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        auto* document = label->findChild<QTextDocument*>();
        ASSERT_NE(document, nullptr) << "the label lays its text out in a document of its own";
        expectReadsLeftToRight(*document, "the text");
        if (QAbstractButton* details = detailsButton(box)) {
            details->click();
            auto* edit = box.findChild<QTextEdit*>();
            ASSERT_NE(edit, nullptr);
            QApplication::processEvents();
            expectReadsLeftToRight(*edit->document(), "the details");
        }
        box.button(QMessageBox::Ok)->click();
    });
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorDialogDirectionTest,
    testing::Values(
        Typed{"Hebrew", QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), {}},
        Typed{"Latin then Hebrew and digits", QStringLiteral("abc \u05E9\u05DC\u05D5\u05DD 12"), {}},
        Typed{"Arabic with its digits", QStringLiteral("\u0661\u0662 \u0639\u0631\u0628\u064A"), {}},
        Typed{"an override", QStringLiteral("\u202E12ab"), {}},
        Typed{"an isolate left open", QStringLiteral("\u2067\u05E9\u05DC"), {}},
        Typed{"a long Hebrew text that wraps",
              QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD 12 ").repeated(40), {}}),
    RowName());
// clang-format on

struct Copy {
    const char* name;
    std::function<void(QMessageBox&)> copy;
};

class ErrorDialogCopyTest : public testing::TestWithParam<Copy> {};

TEST_P(ErrorDialogCopyTest, CopiesTheTextAsShownWithoutTheMarks) {
    const QString typed = QStringLiteral("abc\u05E9\u05DC") + QString(120, u'7');
    QApplication::clipboard()->clear();
    withDialog(("\"" + typed + "\" is an invalid integer").toStdString(), [](QMessageBox& box) {
        GetParam().copy(box);
        QApplication::processEvents();
        const QString copied = QApplication::clipboard()->text();
        EXPECT_TRUE(copied.contains(QStringLiteral("\"abc\u05E9\u05DC777"))) << copied.left(200).toStdString();
        for (const QString& mark : {kLrm, kFsi, kPdi}) EXPECT_FALSE(copied.contains(mark));
        box.button(QMessageBox::Ok)->click();
    });
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Ways, ErrorDialogCopyTest,
    testing::Values(
        Copy{"a selection of the text", [](QMessageBox& box) {
                 auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                 label->setSelection(0, static_cast<int>(label->text().size()));
                 QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
             }},
        Copy{"a selection of the details", [](QMessageBox& box) {
                 detailsButton(box)->click();
                 auto* edit = box.findChild<QTextEdit*>();
                 edit->selectAll();
                 QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
             }}),
    RowName());
// clang-format on

class ErrorDialogShorteningTest : public testing::TestWithParam<QString> {};

// A long text shows its first 40 and last 20 characters, whole.
TEST_P(ErrorDialogShorteningTest, CutsOnlyBetweenWholeCharacters) {
    const QString character = GetParam();
    QString typed;
    for (int i = 0; i < 200; ++i) typed += character;
    const QString message = "\"" + typed + "\" is an invalid integer";
    EXPECT_EQ(ErrorDialog::text(message), kOpen + character.repeated(40) + QStringLiteral("\u2026") +
                                              character.repeated(20) + kClose + "." + kTail);
    EXPECT_EQ(ErrorDialog::details(message), kOpen + typed + kClose);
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
    EXPECT_EQ(details, kOpen + typed.first(2000) + QStringLiteral("\u2026") + typed.last(2000) + kClose + "\n" + kLrm +
                           "\n" + kLrm + "The text has 1000002 characters; only its first and last 2000 are shown.");
    // Not a conversion's message: shortened all the same.
    const QString other = ErrorDialog::details(QString(10'000, u'x'));
    EXPECT_TRUE(other.startsWith(kLrm + QString(2000, u'x') + QStringLiteral("\u2026") + QString(2000, u'x') + "\n"));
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
                             EXPECT_EQ(box.text(), kOpen + "y" + kClose + "." + kTail);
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
