// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "support/row_name.h"
#include "window/build_space.h"

namespace {

using tervika::compositorShouldSize;
using tervika::placeClientArea;
using tervika::ScreenLayout;
using tervika::TBuildSpace;

// A window manager's frame: borders of 4 pixels and a 24-pixel title bar.
const QMargins kFrame(4, 24, 4, 4);

struct Screens {
    const char* name;
    ScreenLayout screens;
    QRect client;  // where the client area opens
    bool frameFits = true;
};

class PlacementTest : public testing::TestWithParam<Screens> {};

TEST_P(PlacementTest, OpensWithTheWholeFrameOnAScreen) {
    const Screens& s = GetParam();
    const QRect client = placeClientArea(s.screens, kFrame);
    EXPECT_EQ(client, s.client);
    const QRect frame = client.marginsAdded(kFrame);
    const auto& areas = s.screens.availableAreas;
    const bool fits = std::any_of(areas.begin(), areas.end(), [&](const QRect& a) { return a.contains(frame); });
    if (s.frameFits) {
        EXPECT_TRUE(fits) << "the frame lies outside every screen";
    } else {
        // Too small a screen: the title bar and the left edge stay within reach.
        EXPECT_EQ(frame.topLeft(), s.screens.primaryAvailable.topLeft());
    }
}

// One screen with nothing else beside it.
ScreenLayout oneScreen(const QRect& whole, const QRect& available) { return {whole, available, {available}}; }

// Screens as X11 and Qt number them: the desktop's top-left corner is 0, 0;
// a monitor left of the primary one puts the primary's corner further right.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Layouts, PlacementTest,
    testing::Values(
        Screens{"one screen of 1280 x 1024",
                oneScreen(QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024)),
                QRect(280, 202, 720, 640)},
        Screens{"one screen of 1024 x 768 with a panel below",
                oneScreen(QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 738)),
                QRect(152, 59, 720, 640)},
        Screens{"one screen of 1024 x 768 with a panel above",
                oneScreen(QRect(0, 0, 1024, 768), QRect(0, 32, 1024, 736)),
                QRect(152, 90, 720, 640)},
        Screens{"one screen of 800 x 600: shorter, and it scrolls",
                oneScreen(QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)),
                QRect(40, 24, 720, 572)},
        Screens{"a monitor left of the primary",
                {QRect(1280, 0, 1280, 1024), QRect(1280, 0, 1280, 1024),
                 {QRect(1280, 0, 1280, 1024), QRect(0, 0, 1280, 1024)}},
                QRect(414, 89, 720, 640)},
        Screens{"a monitor left of the primary, in negative coordinates",
                {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040),
                 {QRect(0, 0, 1920, 1040), QRect(-1920, 0, 1920, 1080)}},
                QRect(-866, 89, 720, 640)},
        Screens{"a primary right of a monitor too narrow for the window",
                {QRect(800, 0, 1920, 1080), QRect(800, 0, 1920, 1080),
                 {QRect(800, 0, 1920, 1080), QRect(0, 0, 800, 600)}},
                QRect(1400, 230, 720, 640)},
        Screens{"the primary left of another monitor",
                {QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024),
                 {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1280, 1024)}},
                QRect(280, 202, 720, 640)},
        Screens{"a screen too small for the client area",
                oneScreen(QRect(0, 0, 200, 150), QRect(0, 0, 200, 150)),
                QRect(4, 24, 240, 180), false}),
    support::RowName());
// clang-format on

struct ScrollRoom {
    const char* name;
    QSize available;  // one screen's available area, in logical pixels
    QSize client;     // the client area it opens with
};

class ScrollRoomTest : public testing::TestWithParam<ScrollRoom> {};

// Scroll bars 15 pixels thick: the room one of them takes is added when the
// screen has it, and only then.
TEST_P(ScrollRoomTest, TakesTheRoomOfTheOneScrollBarNeeded) {
    const ScrollRoom& r = GetParam();
    const QRect area(QPoint(0, 0), r.available);
    const QRect client = placeClientArea(oneScreen(area, area), kFrame, QSize(15, 15));
    EXPECT_EQ(client.size(), r.client);
    EXPECT_TRUE(area.contains(client.marginsAdded(kFrame)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Screens, ScrollRoomTest,
    testing::Values(
        ScrollRoom{"800 x 600: scrolls down, as wide as the bar needs", {800, 600}, {735, 572}},
        ScrollRoom{"1366 x 768 at 125 %", {1093, 614}, {735, 586}},
        ScrollRoom{"1366 x 768 at 150 %", {911, 512}, {735, 484}},
        ScrollRoom{"1920 x 1080 at 200 %", {960, 540}, {735, 512}},
        ScrollRoom{"a frame and 10 pixels wider than designed: what there is", {738, 600}, {730, 572}},
        ScrollRoom{"narrow and tall: scrolls across, as high as the bar needs", {700, 900}, {692, 655}},
        ScrollRoom{"640 x 480: both scroll, nothing to add", {640, 480}, {632, 452}},
        ScrollRoom{"room for the designed size: no bar, nothing added", {728, 668}, {720, 640}}),
    support::RowName());
// clang-format on

TEST(Placement, OnAWaylandLikeOutputTooSmallTheCompositorSizesTheWindow) {
    EXPECT_TRUE(compositorShouldSize(QRect(0, 0, 800, 600)));
    EXPECT_TRUE(compositorShouldSize(QRect(0, 0, 1366, 720)));
    EXPECT_FALSE(compositorShouldSize(QRect(0, 0, 1366, 768)));
    EXPECT_FALSE(compositorShouldSize(QRect(0, 0, 1920, 1080)));
}

TEST(Placement, MainWindowOpensCentredOnTheOffscreenPlatformsOneScreen) {
    // Qt 6.4's offscreen platform has one 800 x 800 screen, nothing to its left.
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    TBuildSpace window;
    EXPECT_EQ(window.geometry(), QRect(40, 80, 720, 640));
}

}  // namespace
