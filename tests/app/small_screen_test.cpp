// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// The window on screens too small for it, driven from the keyboard alone: it
// opens at the size it would be placed at on each screen, shows only the
// scroll bars it needs, and every control, and every part of the picture,
// can be brought into view with keys.
#include <QScrollArea>
#include <QScrollBar>

#include "input/focus_ring.h"
#include "support/row_name.h"
#include "window/window_placement.h"
#include "window_test.h"

namespace {

using tervika::FocusRing;
using tervika::placeClientArea;

// A window manager's frame: borders of 4 pixels and a 24-pixel title bar.
const QMargins kFrame(4, 24, 4, 4);

struct SmallScreen {
    const char* name;
    QSize available;   // one screen's available area, in logical pixels
    bool across;       // whether the view scrolls across
    bool down;         // whether it scrolls down
    bool buttonShows;  // whether some of "Postav!" shows at the start
};

class SmallScreenTest : public WindowTest, public testing::WithParamInterface<SmallScreen> {
protected:
    SmallScreenTest() {
        const QRect area(QPoint(0, 0), GetParam().available);
        const QSize bars(scroll()->verticalScrollBar()->sizeHint().width(),
                         scroll()->horizontalScrollBar()->sizeHint().height());
        window.setGeometry(placeClientArea({area, area, {area}}, kFrame, bars));
        // The view's bars appear one after the other, and each change of its
        // size brings the focused control into view after it.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    QScrollArea* scroll() { return control<QScrollArea>("ClientScroll"); }

    // The part of `rect` (in the client area's coordinates) that shows.
    QRect shown(const QRect& rect) {
        const QRect view(-control<QWidget>("ClientArea")->pos(), scroll()->viewport()->size());
        return view.intersected(rect);
    }
    bool wholeInView(const QRect& rect) { return shown(rect) == rect; }

    // Presses `key` on whatever has the focus, and lets the view follow.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
};

TEST_P(SmallScreenTest, ShowsOnlyTheScrollBarsItNeeds) {
    EXPECT_EQ(scroll()->horizontalScrollBar()->isVisible(), GetParam().across);
    EXPECT_EQ(scroll()->verticalScrollBar()->isVisible(), GetParam().down);
    // What shows of the button at the start: its top, where the screen is tall enough.
    EXPECT_EQ(!shown(buildButton()->geometry()).isEmpty(), GetParam().buttonShows);
}

TEST_P(SmallScreenTest, EveryFocusedControlIsInViewWithItsRing) {
    ASSERT_EQ(QApplication::focusWidget(), floorEdit());
    EXPECT_TRUE(wholeInView(FocusRing::around(*floorEdit()))) << "at the start";
    // Back from the first control to the picture and the button.
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), buildButton());
    EXPECT_TRUE(wholeInView(FocusRing::around(*buildButton()))) << "after Shift+Tab";
    press(Qt::Key_Tab);
    // The designed order, then the picture, then round again.
    const std::vector<QWidget*> order{picture(),      floorEdit(),  floorSlider(),
                                      windowSlider(), windowEdit(), buildButton()};
    for (QWidget* next : order) {
        ASSERT_EQ(QApplication::focusWidget(), next);
        const QRect ring = FocusRing::around(*next);
        if (next == picture()) {
            EXPECT_EQ(shown(ring).topLeft(), ring.topLeft()) << "the picture's top-left corner";
        } else {
            EXPECT_TRUE(wholeInView(ring)) << next->objectName().toStdString();
        }
        press(Qt::Key_Tab);
    }
}

TEST_P(SmallScreenTest, KeysOnThePictureBringEveryPartOfItIntoView) {
    buildButton()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picture());
    const QRect all = picture()->geometry();
    QRegion seen(shown(all));
    // Round the corners: by steps across, to the end, by steps and pages back.
    const auto presses = [&](Qt::Key key, int times) {
        for (int i = 0; i < times; ++i) {
            press(key);
            seen += shown(all);
        }
    };
    presses(Qt::Key_Right, 40);
    presses(Qt::Key_End, 1);
    EXPECT_EQ(shown(all).bottomRight(), all.bottomRight());
    presses(Qt::Key_Left, 40);
    presses(Qt::Key_PageUp, 10);
    EXPECT_EQ(seen, QRegion(all));
    press(Qt::Key_End);
    press(Qt::Key_Home);
    EXPECT_EQ(shown(all).topLeft(), all.topLeft());
    // The keys scroll the view and leave the focus where it is.
    EXPECT_EQ(QApplication::focusWidget(), picture());
}

// Sizes in logical pixels: a screen at 125 % is its pixels divided by 1.25.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Screens, SmallScreenTest,
    testing::Values(
        SmallScreen{"800 x 600", {800, 600}, false, true, true},
        SmallScreen{"1024 x 600", {1024, 600}, false, true, true},
        SmallScreen{"1366 x 768 at 125 %", {1093, 614}, false, true, true},
        SmallScreen{"1366 x 768 at 150 %", {911, 512}, false, true, false},
        SmallScreen{"1920 x 1080 at 200 %", {960, 540}, false, true, false},
        SmallScreen{"narrow and tall", {700, 900}, true, false, true},
        SmallScreen{"640 x 480", {640, 480}, true, true, false}),
    support::RowName());
// clang-format on

}  // namespace
