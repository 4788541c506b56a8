// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "dialog/error_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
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

#include "app/dialog_sentences.h"
#include "support/row_name.h"

namespace {

using support::kClose;
using support::kFsi;
using support::kLrm;
using support::kOpen;
using support::kPdi;
using support::kTail;
using support::Typed;
using tervika::ErrorDialog;

// The failure of `typed`, a count text that is no integer.
tervika::Failure invalid(const std::string& typed) { return tervika::Failure::invalidCount(typed); }

// Shows the real dialog for `failure` and, once it is up, hands it to `act`.
// Returns what the event loop ended with: 0 when the dialog ended the
// program, 99 when it did not.
int withDialog(ErrorDialog& dialog, const tervika::Failure& failure, std::function<void(QMessageBox&)> act) {
    // The dialog is the only window here: its closing must not end the loop by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    // Started for 20 ms once the box has finished. If the dialog's answer ends the program, the
    // loop is over before that and returns 0; if not, the timer fires and ends it with 99.
    QTimer carriedOn;
    carriedOn.setSingleShot(true);
    QObject::connect(&carriedOn, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // Both steps wait for the loop, because an exit requested before exec() starts has no effect.
    // The inner timer is armed before report() is called, so act runs about 50 ms later, when the
    // box is up.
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
        dialog.report(failure);
        // It returns at once; an answer that carries on leaves the loop running.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With carriedOn as its context the connection dies when this function returns. A box that
        // a later call uses again therefore does not reach back into a timer that is gone.
        if (box != nullptr) QObject::connect(box, &QDialog::finished, &carriedOn, [&] { carriedOn.start(20); });
    });
    // Blocks until one of the exits above or the dialog's own is called, which keeps the locals
    // captured by reference alive for the timers.
    const int ended = QCoreApplication::exec();
    QApplication::setQuitOnLastWindowClosed(true);
    return ended;
}

int withDialog(const tervika::Failure& failure, std::function<void(QMessageBox&)> act) {
    ErrorDialog dialog(nullptr);
    return withDialog(dialog, failure, std::move(act));
}

// The button that shows and hides the details, if the dialog has details.
QAbstractButton* detailsButton(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) {
        // OK has the accept role and Cancel the reject role, so of the buttons here only the one
        // Qt adds for detailed text can match.
        if (box.buttonRole(button) == QMessageBox::ActionRole) return button;
    }
    return nullptr;
}

TEST(ErrorDialog, ShowsThePlainMessageUnderTheApplicationTitleAndOkCarriesOn) {
    const int ended = withDialog(invalid("<b>1</b>"), [](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), QCoreApplication::applicationName());
        EXPECT_EQ(box.windowTitle(), QStringLiteral("app_tests"));
        EXPECT_EQ(box.text(), kOpen + "<b>1</b>" + kClose + "." + kTail);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Ok));
        // Sent to the box, not to a button: Return presses whichever button is the default, so
        // this also tries out the default set to OK.
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_EQ(ended, 99);
}

TEST(ErrorDialog, StaysOnTheScreenForAHugeTextAndKeepsItsEndsUnderDetails) {
    // 100,000 sevens and a tag of three characters make 100,003, the number the details must
    // state. The tag marks the end of the text, so a cut that lost it would show.
    withDialog(invalid(std::string(100000, '7') + "<b>"), [&](QMessageBox& box) {
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box.frameGeometry()))
            << box.frameGeometry().width() << "x" << box.frameGeometry().height();
        for (const auto which : {QMessageBox::Ok, QMessageBox::Cancel}) {
            QAbstractButton* button = box.button(which);
            EXPECT_TRUE(button->isVisible());
            EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        }
        // The last 2,000 characters are 1,997 sevens plus the tag's three, hence the uneven counts
        // on the two sides of the ellipsis.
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
    withDialog(invalid(std::string(70, '7')), [&](QMessageBox& box) {
        EXPECT_EQ(box.text(), kOpen + QString(70, u'7') + kClose + "." + kTail);
        EXPECT_TRUE(box.detailedText().isEmpty());
        box.button(QMessageBox::Ok)->click();
    });
}

// Where a character stands on screen: its line, and its left and right edges.
struct Place {
    // Counted within the paragraph, so two places compare only if they come from the same block.
    int line;
    qreal left;
    qreal right;
};

// The layout must exist already, since the position is looked up in its lines. In right-to-left
// text the leading edge is the right one: leading 40 and trailing 32 come out as left 32 and right
// 40.
Place placeOf(const QTextBlock& block, int at) {
    const QTextLine line = block.layout()->lineForTextPosition(at);
    const qreal leading = line.cursorToX(at, QTextLine::Leading);
    const qreal trailing = line.cursorToX(at, QTextLine::Trailing);
    return {line.lineNumber(), std::min(leading, trailing), std::max(leading, trailing)};
}

// An earlier line is enough by itself. On one line the half unit absorbs rounding where two
// characters touch: a right edge of 40.3 still stands before a left edge of 40.0, but not before
// 39.7.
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
        // Searched from the end because the typed text stands before these words and might hold a
        // quote or the same phrase itself.
        const qsizetype close = text.lastIndexOf(end);
        if (close < 0) continue;
        ASSERT_GT(block.layout()->lineCount(), 0);
        const int open = static_cast<int>(text.indexOf(u'"'));
        ASSERT_GE(open, 0);
        const Place opening = placeOf(block, open);
        const Place closing = placeOf(block, static_cast<int>(close));
        // Each typed character is compared with the two quotes and not with its neighbour, because
        // Hebrew or Arabic between the quotes rightly runs the other way.
        for (int at = open + 1; at < close; ++at) {
            if (text[at] == kFsi[0] || text[at] == kPdi[0]) continue;
            const Place typed = placeOf(block, at);
            EXPECT_TRUE(before(opening, typed)) << "character " << at << " stands before the opening quote";
            EXPECT_TRUE(before(typed, closing)) << "character " << at << " stands after the closing quote";
        }
        // These words are all left-to-right, so here neighbours can be compared, beginning with
        // the closing quote itself and stopping one short of the end.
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
    withDialog(invalid(GetParam().typed.toStdString()), [](QMessageBox& box) {
        // qt_msgbox_label is the object name Qt itself gives the label that holds a message box's
        // text.
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        auto* document = label->findChild<QTextDocument*>();
        ASSERT_NE(document, nullptr) << "the label lays its text out in a document of its own";
        expectReadsLeftToRight(*document, "the text");
        // Not every row has to have details, so they are read only when there is a button to open
        // them.
        if (QAbstractButton* details = detailsButton(box)) {
            details->click();
            auto* edit = box.findChild<QTextEdit*>();
            ASSERT_NE(edit, nullptr);
            // Lets the newly shown edit get its size first, since wrapping, and with it the line
            // of each character, depends on the width.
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
    support::RowName());
// clang-format on

struct Copy {
    const char* name;
    std::function<void(QMessageBox&)> copy;
};

class ErrorDialogCopyTest : public testing::TestWithParam<Copy> {};

TEST_P(ErrorDialogCopyTest, CopiesTheTextAsShownWithoutTheMarks) {
    // Three Latin letters, two Hebrew ones and 120 sevens make 125 characters: mixed directions,
    // and long enough for the details that the second row opens, which 70 characters would not
    // give.
    const QString typed = QStringLiteral("abc\u05E9\u05DC") + QString(120, u'7');
    // Otherwise text left by an earlier row would satisfy the check even if this copy did nothing.
    QApplication::clipboard()->clear();
    withDialog(invalid(typed.toStdString()), [](QMessageBox& box) {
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
    support::RowName());
// clang-format on

TEST(ErrorDialog, ReusesOneBoxAndStartsEachFailureAfresh) {
    ErrorDialog dialog(nullptr);
    QMessageBox* first = nullptr;
    const tervika::Failure longText = invalid(std::string(5000, '7'));
    EXPECT_EQ(withDialog(dialog, longText,
                         [&](QMessageBox& box) {
                             first = &box;
                             ASSERT_NE(detailsButton(box), nullptr);
                             detailsButton(box)->click();  // shown, and left open
                             box.button(QMessageBox::Ok)->click();
                         }),
              99);
    EXPECT_EQ(withDialog(dialog, invalid("y"),
                         [&](QMessageBox& box) {
                             EXPECT_EQ(&box, first);
                             EXPECT_EQ(box.text(), kOpen + "y" + kClose + "." + kTail);
                             EXPECT_EQ(detailsButton(box), nullptr);
                             EXPECT_TRUE(box.detailedText().isEmpty());
                             box.button(QMessageBox::Cancel)->click();
                         }),
              0);
    // Cancel before does not count now.
    EXPECT_EQ(withDialog(dialog, longText,
                         [&](QMessageBox& box) {
                             EXPECT_EQ(&box, first);
                             ASSERT_NE(detailsButton(box), nullptr);
                             // The first run left the details open, when the button would offer to
                             // hide them; this label shows that they start closed. tr() asks for
                             // the same translation the box uses.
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

// The rows stand at the end of the file. Zero means the dialog ended the loop before the 20 ms
// timer of withDialog could make it 99.
TEST_P(ErrorDialogEndingTest, EndsTheProgramWithExitCodeZero) {
    EXPECT_EQ(withDialog(invalid("x"), GetParam().act), 0) << GetParam().how;
}

TEST(ErrorDialog, AFailureWhileItIsOpenGetsABoxOfItsOwn) {
    ErrorDialog dialog(nullptr);
    EXPECT_EQ(withDialog(dialog, invalid("first"),
                         [&](QMessageBox& first) {
                             // Called from inside the first box's run. It returns while both boxes
                             // are open, and the newer one is then the active modal widget.
                             dialog.report(invalid("second"));
                             auto* second = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             ASSERT_NE(second, nullptr);
                             ASSERT_NE(second, &first);
                             EXPECT_EQ(second->text(), kOpen + "second" + kClose + "." + kTail);
                             // withDialog watches the first box only, so closing the second does
                             // not start the timer that ends the loop.
                             second->button(QMessageBox::Ok)->click();
                             // The first is still open, with its own text, until answered.
                             EXPECT_TRUE(first.isVisible());
                             EXPECT_EQ(first.text(), kOpen + "first" + kClose + "." + kTail);
                             first.button(QMessageBox::Ok)->click();
                         }),
              99);
}

// Where no window manager moves the keyboard between windows (a web page;
// Qt's offscreen platform here), the dialog keeps it while it is open, and
// OK gives it back to the window behind: typed keys go to the focus window.
TEST(ErrorDialog, KeepsTheKeyboardWhileOpenAndGivesItBackOnOk) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    edit->setFocus();
    // Activation arrives as an event, and without it the focus checks below would have no starting
    // point.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ErrorDialog dialog(&window);
    EXPECT_EQ(withDialog(dialog, invalid("x"),
                         [&](QMessageBox& box) {
                             EXPECT_TRUE(
                                 QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box.windowHandle(); }));
                             // A click on the window behind asks for the keyboard there.
                             window.activateWindow();
                             // Gives a wrong change of focus time to happen; checking at once
                             // could pass too early.
                             QTest::qWait(100);
                             EXPECT_EQ(QGuiApplication::focusWindow(), box.windowHandle());
                             // Sent to the focus window and not to the box by name, so that it
                             // answers the dialog only if the keyboard is there.
                             QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);  // OK
                             if (box.isVisible()) box.button(QMessageBox::Ok)->click();        // failed already
                         }),
              99);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }));
    // Reaches the edit only if the window has the keyboard again and its focus widget is
    // unchanged.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_2);
    EXPECT_EQ(edit->text(), QStringLiteral("2"));
}

// Escape counts as Cancel because QMessageBox takes its Cancel button as the escape button;
// closing the window goes the same way.
INSTANTIATE_TEST_SUITE_P(
    Endings, ErrorDialogEndingTest,
    testing::Values(Ending{"Cancel", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); }},
                    Ending{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
                    Ending{"close box", [](QMessageBox& box) { box.close(); }}));

}  // namespace
