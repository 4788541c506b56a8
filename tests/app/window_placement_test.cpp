// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "build_space.h"

namespace {

const QRect kDesigned(-866, 89, 720, 640);

struct Screens {
    const char* name;
    QList<QRect> screens;  // available areas; the first is the primary screen
    QRect expected;
};

class PlacementTest : public testing::TestWithParam<Screens> {};

TEST_P(PlacementTest, KeepsTheClientAreaOnScreen) {
    const Screens& s = GetParam();
    EXPECT_EQ(placeClientArea(kDesigned, s.screens, s.screens.front()), s.expected) << s.name;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PlacementTest,
    testing::Values(
        // A monitor left of the primary one holds the designed place.
        Screens{"left monitor", {QRect(0, 0, 1920, 1040), QRect(-1920, 0, 1920, 1080)}, kDesigned},
        // One monitor: centred in its available area.
        Screens{"full hd", {QRect(0, 0, 1920, 1040)}, QRect(600, 200, 720, 640)},
        // Too small to hold the window: the top-left corner stays inside.
        Screens{"800 x 600", {QRect(0, 0, 800, 600)}, QRect(40, 0, 720, 640)},
        Screens{"panel on the left", {QRect(64, 30, 600, 500)}, QRect(64, 30, 720, 640)},
        // A left monitor too narrow for the window does not count.
        Screens{"narrow left monitor", {QRect(0, 0, 1920, 1080), QRect(-800, 0, 800, 1080)},
              QRect(600, 220, 720, 640)}));

TEST(Placement, MainWindowOpensOnTheOffscreenPlatformsOneScreen) {
    // Qt 6.4's offscreen platform has one 800 x 800 screen, nothing to its left.
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    TBuildSpace window;
    EXPECT_EQ(window.geometry(), QRect(40, 80, 720, 640));
}

}  // namespace
