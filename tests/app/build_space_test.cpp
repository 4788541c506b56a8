// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QThread>
#include <QValidator>

#include "input/edit_bound.h"
#include "paint_recorder.h"
#include "support/row_name.h"
#include "window/app_icon.h"
#include "window_test.h"

namespace {

using support::kSky;
using tervika::houseIcon;
using tervika::kLongestEditText;
using tervika::TBuildSpace;

// The picture as a click clears it.
QImage allSky() {
    // Size and format must both be the picture's own, since comparing two QImages takes them into
    // account along with the pixels.
    QImage sky(600, 620, QImage::Format_RGB32);
    sky.fill(kSky);
    return sky;
}

TEST_F(WindowTest, HasItsCaptionClientAreaColourAndFont) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zaverecna praca - TERVIKA"));
    EXPECT_EQ(window.size(), QSize(720, 640));
    EXPECT_EQ(window.palette().color(QPalette::Window), kSky);
    EXPECT_EQ(window.font().pixelSize(), 15);
    EXPECT_TRUE(window.font().fixedPitch());
    EXPECT_EQ(floorEdit()->font().pixelSize(), 15);
}

// The title bar's sizes come as the window is shown, the larger ones after
// its first frame; the application takes the window's icon.
TEST(WindowIcon, CarriesTheHouseInAllSizesOnceShown) {
    // The application's icon is shared by every test in the process: it is emptied here, so that
    // the check further down proves this window set it, and put back afterwards.
    const QIcon applicationBefore = QGuiApplication::windowIcon();
    QGuiApplication::setWindowIcon(QIcon());
    TBuildSpace window;

    window.show();
    // Checked before the event loop runs again, while only the two small sizes are there.
    EXPECT_EQ(window.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<QSize> all{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    // Runs the event loop until the larger sizes have arrived, or fails at the time limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowIcon().availableSizes() == all; }))
        << "sizes: " << window.windowIcon().availableSizes().size();
    EXPECT_EQ(QGuiApplication::windowIcon().availableSizes(), all);
    QGuiApplication::setWindowIcon(applicationBefore);
    // The smallest and the largest size stand for the rest. The conversion is there because images
    // of different formats do not compare equal.
    for (const int size : {16, 256}) {
        EXPECT_EQ(window.windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  houseIcon(size))
            << size;
    }
}

// A control's object name and the rectangle it should have in its parent's coordinates.
struct Placed {
    const char* name;
    QRect geometry;
};

TEST_F(WindowTest, ControlsSitWhereDesigned) {
    const Placed placed[] = {
        {"imgout", QRect(8, 8, 600, 620)},
        {"PoschodiaEdit", QRect(616, 24, 80, 23)},
        {"PoschodiaTrckBar", QRect(632, 56, 50, 150)},
        {"OknaTrckBar", QRect(632, 264, 50, 150)},
        {"OknaEdit", QRect(616, 232, 80, 23)},
        {"Build", QRect(616, 544, 90, 80)},
    };
    for (const auto& p : placed) {
        EXPECT_EQ(control<QWidget>(p.name)->geometry(), p.geometry) << p.name;
    }
    // Without layouts, resizing the window moves nothing.
    window.resize(300, 200);
    // Lets the resize be handled first; otherwise the second round could pass before anything had
    // a chance to move.
    QApplication::processEvents();
    for (const auto& p : placed) EXPECT_EQ(control<QWidget>(p.name)->geometry(), p.geometry) << p.name;
}

// A label starts where the form puts it, above its edit, and is as wide as
// its text: in the window's font, and in fonts wider than the design's, as
// other systems stand in for it (the label shrinks the text to fit then),
// the whole text shows, inside the client area.
TEST_F(WindowTest, EveryLabelShowsItsWholeTextInAnyFont) {
    auto* area = control<QWidget>("ClientArea");
    // Direct children only: the two captions, and no label that may sit deeper inside another
    // control.
    const QList<QLabel*> labels = area->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), 2);
    QFont larger = window.font();
    larger.setPixelSize(20);
    QFont proportional(QStringLiteral("DejaVu Sans"));
    proportional.setPixelSize(18);
    proportional.setBold(true);
    // Three cases: the window's own font, the same font at 20 pixels, and a bold proportional one.
    // Each is set on the window and must reach the labels from there.
    for (const QFont& font : {window.font(), larger, proportional}) {
        window.setFont(font);
        QApplication::processEvents();
        for (const QLabel* label : labels) {
            const QRect at = label->geometry();
            const std::string name = label->objectName().toStdString() + " in " + font.toString().toStdString() +
                                     " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " " +
                                     std::to_string(at.width()) + "x" + std::to_string(at.height()) + ", text " +
                                     std::to_string(label->fontMetrics().horizontalAdvance(label->text())) +
                                     " wide at " + std::to_string(label->fontInfo().pixelSize()) + " px";
            // Measured with the label's own metrics, so when a label has shrunk its font, the
            // width is that of the shrunken text.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
            EXPECT_TRUE(area->rect().contains(label->geometry())) << name;
            EXPECT_EQ(label->height(), 15) << name;
        }
        // Whatever the font does to the width, the top-left corner has to stay where it was.
        EXPECT_EQ(control<QLabel>("PoschodiaEditLabel")->pos(), QPoint(616, 6));
        EXPECT_EQ(control<QLabel>("OknaEditLabel")->pos(), QPoint(616, 214));
    }
}

TEST_F(WindowTest, EditsStartAtZeroUnderTheirLabelsAndTakeLongText) {
    EXPECT_EQ(control<QLabel>("PoschodiaEditLabel")->text(), QStringLiteral("PoschodiaEdit"));
    EXPECT_EQ(control<QLabel>("OknaEditLabel")->text(), QStringLiteral("Okna"));
    EXPECT_EQ(control<QLabel>("OknaEditLabel")->buddy(), windowEdit());
    for (QLineEdit* edit : {floorEdit(), windowEdit()}) {
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
        ASSERT_NE(edit->validator(), nullptr);
        // One character over the limit. The validator gets the text by reference and cuts it in
        // place, which is why the size is read from the same variable afterwards.
        QString longer(kLongestEditText + 1, u'7');
        int position = 0;
        edit->validator()->validate(longer, position);
        EXPECT_EQ(longer.size(), kLongestEditText);
    }
    EXPECT_EQ(buildButton()->text(), QStringLiteral("Postav!"));
}

TEST_F(WindowTest, SlidersStepThroughTheirRangeAndStopAtItsEnds) {
    // Both sliders get the same keys and differ only in their maximum. The value runs 0, 0, 2, 3,
    // maximum, maximum, 0.
    for (const auto& [slider, maximum] : {std::pair{floorSlider(), 4}, std::pair{windowSlider(), 5}}) {
        const std::string name = slider->objectName().toStdString();
        EXPECT_EQ(slider->value(), 0) << name;
        slider->setFocus();
        // Keys: a line step of 1, a page step of 2, and no way past either end.
        QTest::keyClick(slider, Qt::Key_Down);
        EXPECT_EQ(slider->value(), 0) << name;
        QTest::keyClick(slider, Qt::Key_PageUp);
        EXPECT_EQ(slider->value(), 2) << name;
        QTest::keyClick(slider, Qt::Key_Up);
        EXPECT_EQ(slider->value(), 3) << name;
        QTest::keyClick(slider, Qt::Key_End);
        EXPECT_EQ(slider->value(), maximum) << name;
        QTest::keyClick(slider, Qt::Key_Up);
        EXPECT_EQ(slider->value(), maximum) << name;
        QTest::keyClick(slider, Qt::Key_Home);
        EXPECT_EQ(slider->value(), 0) << name;
    }
}

TEST_F(WindowTest, FocusStartsOnTheFloorEditAndTabFollowsTheDesignedOrder) {
    EXPECT_EQ(QApplication::focusWidget(), floorEdit());
    const QWidget* order[] = {floorSlider(), windowSlider(), windowEdit(), buildButton(), floorEdit()};
    // Each Tab goes to the widget that the one before it reached, so a single wrong step shows at
    // once. The fifth closes the circle at the floor edit.
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

// One key press that should work the button; the modifiers are sent along with the key.
struct ButtonKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Joins the window fixture with a parameter, so that the test body has both the window's helpers
// and GetParam().
class ButtonKeyTest : public WindowTest, public testing::WithParamInterface<ButtonKey> {};

TEST_P(ButtonKeyTest, ClicksTheFocusedButtonOnce) {
    setCounts(1, 1);
    buildButton()->setFocus(Qt::TabFocusReason);
    // Counts the signals, so a key that clicked twice would fail as well as one that did nothing.
    QSignalSpy clicks(buildButton(), &QPushButton::clicked);
    QTest::keyClick(buildButton(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(buildTimer()->isActive());
}

// Return and the keypad's Enter are different keys to Qt, and the latter carries the keypad
// modifier, so each needs a row of its own.
INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         testing::Values(ButtonKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                         ButtonKey{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                                         ButtonKey{"Space", Qt::Key_Space, Qt::NoModifier}),
                         support::RowName());

TEST_F(WindowTest, ReturnInAnEditLeavesTheButtonAlone) {
    QSignalSpy clicks(buildButton(), &QPushButton::clicked);
    type(floorEdit(), QStringLiteral("2"));
    // The edit keeps the key to itself: no click may come of it, and the typed text has to
    // survive.
    QTest::keyClick(floorEdit(), Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(floorEdit()->text(), QStringLiteral("2"));
}

TEST_F(WindowTest, AtTheDesignedSizeNothingScrolls) {
    auto* scroll = control<QScrollArea>("ClientScroll");
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    // The client area fills the window, at its top-left corner.
    EXPECT_EQ(control<QWidget>("ClientArea")->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(control<QWidget>("ClientArea")->size(), QSize(720, 640));
}

TEST_F(WindowTest, AShrunkenWindowScrollsToEveryControl) {
    // Smaller than the 720 by 640 client area in both directions, so both scroll bars are needed.
    window.resize(400, 300);
    QApplication::processEvents();
    auto* scroll = control<QScrollArea>("ClientScroll");
    ASSERT_TRUE(scroll->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible());
    // Maps the widget's rectangle into the viewport's coordinates. It has to lie inside
    // completely; a button half in view does not count.
    const auto inView = [&](QWidget* w) {
        return scroll->viewport()->rect().contains(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size()));
    };
    // The button must start out of view, or finding it in view later would prove nothing.
    ASSERT_FALSE(inView(buildButton()));

    // Tabbing to the button brings it into view; so does scrolling to the end.
    setCounts(1, 1);
    QTest::keyClick(windowEdit(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), buildButton());
    EXPECT_TRUE(inView(buildButton()));
    // Back to the top-left corner, so that the second way to the button does not profit from the
    // first.
    scroll->horizontalScrollBar()->setValue(0);
    scroll->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(inView(buildButton()));
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    ASSERT_TRUE(inView(buildButton()));
    QTest::mouseClick(buildButton(), Qt::LeftButton);
    EXPECT_TRUE(buildTimer()->isActive());

    window.resize(720, 640);
    QApplication::processEvents();
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(control<QWidget>("ClientArea")->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
}

TEST_F(WindowTest, ClickStartsTheTimerAndItsTicksBuildToTheEnd) {
    setCounts(2, 3);
    EXPECT_FALSE(buildTimer()->isActive()) << "nothing ticks before the first click";
    clickBuild();
    EXPECT_TRUE(buildTimer()->isActive());
    // The counts 2 and 3 need 11 ticks. After ten of them only the sun is left and the timer must
    // still run; the eleventh paints it and stops the timer.
    ticks(10);
    EXPECT_TRUE(buildTimer()->isActive());
    ticks(1);
    EXPECT_FALSE(buildTimer()->isActive());
    EXPECT_TRUE(reporter.messages.empty());
}

// One piece every 300 ms: the five pieces take no less than five periods
// (a loaded machine may take longer; how close the ticks keep to their grid
// is rhythm_bench's to measure).
TEST_F(WindowTest, RealTimerBuildsOneFloorWithOneWindowInFiveTicksOfThreeHundredMilliseconds) {
    setCounts(1, 1);
    // Started before the click, so the time measured cannot come out shorter than the timer's own.
    QElapsedTimer sinceClick;
    sinceClick.start();
    clickBuild();
    int ticksSeen = 0;
    QObject::connect(buildTimer(), &QTimer::timeout, [&] { ++ticksSeen; });
    // The five periods take 1500 ms; the limit of 5000 leaves room for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !buildTimer()->isActive(); }, 5000));
    // Allows one millisecond for rounding: 1499 is still enough.
    EXPECT_GE(sinceClick.elapsed(), 5 * 300 - 1);
    EXPECT_EQ(ticksSeen, 5);
    // SLNKO centres its disc on (60, 60), so yellow there shows that the last piece reached the
    // picture.
    EXPECT_EQ(picture()->image().pixelColor(60, 60), QColor(Qt::yellow));
}

TEST_F(WindowTest, ClickWithATextThatIsNoIntegerReportsItAndKeepsThePicture) {
    setCounts(1, 1);
    clickBuild();
    // Floors 0 and 1 and the roof; a window and the sun are still to come, so the construction is
    // under way when the bad click arrives.
    ticks(3);
    // A deep copy, which later painting on the picture cannot reach.
    const QImage before = picture()->image().copy();
    reporter.clear();

    // The trailing space is no digit, so StrToCount refuses the text. Both edits are bad, and as
    // the window text is converted first, it is the one that must be reported.
    windowEdit()->setText(QStringLiteral("1 "));
    floorEdit()->setText(QStringLiteral("<i>y</i>"));
    // Setting a bad text can bring a report of its own; emptied here, the reporter holds just what
    // the click adds.
    reporter.clear();
    clickBuild();
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], "\"1 \" is an invalid integer");
    EXPECT_EQ(reporter.invalidTexts[0], "1 ");
    EXPECT_EQ(picture()->image(), before);
    EXPECT_TRUE(buildTimer()->isActive());
}

TEST_F(WindowTest, ClickDuringAConstructionKeepsTheTimersRhythm) {
    setCounts(2, 3);
    clickBuild();
    ticks(4);
    // Time passes without the event loop: the next tick comes closer.
    QThread::msleep(20);
    const int beforeClick = buildTimer()->remainingTime();
    // Enough of the period must have passed that a timer started afresh could be told from one
    // that kept running.
    ASSERT_LT(beforeClick, TBuildSpace::kTickMs - 10);
    setCounts(1, 1);
    clickBuild();
    ASSERT_TRUE(buildTimer()->isActive());
    // Not started afresh, which would put the next tick a whole period away.
    EXPECT_LE(buildTimer()->remainingTime(), beforeClick);
    EXPECT_EQ(window.construction().state().POSTOTAL, 1);
    // The four ticks had finished the floors and the roof of the first building, so without a new
    // start the next step would be a window.
    EXPECT_EQ(window.construction().nextStep(), tervika::Construction::Step::Floor);
}

TEST_F(WindowTest, ClickWithNothingToBuildClearsAndStopsTheTimer) {
    setCounts(2, 2);
    clickBuild();
    ticks(4);
    // No floors is a valid count: the click is accepted and clears the picture, but click()
    // returns false, and the timer has to stop.
    type(floorEdit(), QStringLiteral("0"));
    clickBuild();
    EXPECT_FALSE(buildTimer()->isActive());
    EXPECT_EQ(picture()->image(), allSky());
}

TEST_F(WindowTest, ClickClearsTheWholePictureEvenInAShrunkenWindow) {
    setCounts(4, 5);
    clickBuild();
    // The complete build: five floor steps, the roof, 20 windows and the sun. The picture is as
    // full as it gets before the click that should clear it.
    ticks(27);
    // Most of the picture is now outside the window, yet the click has to clear the hidden part
    // too.
    window.resize(200, 150);
    clickBuild();
    window.resize(720, 640);
    EXPECT_EQ(picture()->image(), allSky());
}

TEST_F(WindowTest, TickRepaintsOnlyWhatItDrew) {
    setCounts(1, 1);
    clickBuild();
    ticks(3);  // floors 0 and 1, the roof
    // Flushes the repaints of the first three ticks, which the recorder would otherwise count as
    // the fourth's.
    QApplication::processEvents();

    support::PaintRecorder painted(*picture());
    ticks(1);  // the window (270, 520)-(330, 610), with its 4-pixel frame
    QApplication::processEvents();
    const QRect bounds = painted.region().boundingRect();
    EXPECT_FALSE(bounds.isEmpty());
    // The body is 90 wide, so its wall is at 255 and the window starts at 270; its lower edge is
    // 620 - 10 = 610. The allowed rectangle leaves 5 pixels around that, more than the half of the
    // pen that falls outside.
    EXPECT_TRUE(QRect(265, 515, 71, 101).contains(bounds))
        << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x" << bounds.height();
}

TEST(MainWindow, ClosingItEndsTheEventLoopWithExitCodeZero) {
    TBuildSpace window;
    window.show();
    // Closes the window from inside the event loop, once exec() below has started it.
    QTimer::singleShot(0, &window, &QWidget::close);
    // A watchdog: if closing does not end the loop, it ends after five seconds with 99, and the
    // test fails instead of hanging.
    QTimer stuck;
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(MainWindow, ConstructionGoesOnBehindTheErrorDialog) {
    TBuildSpace window;  // with the real error dialog
    window.show();
    auto* floors = window.findChild<QLineEdit*>(QStringLiteral("PoschodiaEdit"));
    auto* windows = window.findChild<QLineEdit*>(QStringLiteral("OknaEdit"));
    floors->setText(QStringLiteral("1"));
    windows->setText(QStringLiteral("1"));
    window.BuildClick();

    int ticks = 0;
    QObject::connect(window.findChild<QTimer*>(QStringLiteral("BuildTimer")), &QTimer::timeout, [&] { ++ticks; });
    int ticksBehindDialog = 0;
    QTimer::singleShot(0, [&] {
        // Armed before the bad text is set, because that call does not return until the dialog is
        // closed. The timer then fires in the dialog's own event loop, 700 ms on, time enough for
        // two ticks of 300 ms.
        QTimer::singleShot(700, [&] {
            // Noted before the dialog is closed, so that only ticks from behind it count.
            ticksBehindDialog = ticks;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::Ok)->click();
            QCoreApplication::exit(0);
        });
        windows->setText(QStringLiteral("x"));  // the dialog, until OK
    });
    QCoreApplication::exec();
    EXPECT_GE(ticksBehindDialog, 1);
    // Closing the dialog leaves the refused text in the edit.
    EXPECT_EQ(windows->text(), QStringLiteral("x"));
}

}  // namespace
