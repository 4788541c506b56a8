// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "finished_building.h"

namespace {

constexpr int kRatio = 2;

// Aligned 2 x 2 blocks of `image` inside `area` (in bitmap pixels) whose four
// pixels are not all alike. A bitmap scaled up from half the size has none.
int mixedBlocks(const QImage& image, const QRect& area) {
    int mixed = 0;
    for (int y = area.top() & ~1; y < area.bottom(); y += 2) {
        for (int x = area.left() & ~1; x < area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p) ++mixed;
        }
    }
    return mixed;
}

using HiDpiTest = FinishedBuildingTest;

TEST_F(HiDpiTest, PictureHasABitmapPixelForEveryScreenPixel) {
    ASSERT_EQ(window.devicePixelRatio(), kRatio);
    buildTwoByThree();
    const QImage& image = picture()->image();
    EXPECT_EQ(image.size(), QSize(1200, 1240));
    EXPECT_EQ(image.devicePixelRatio(), kRatio);
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(600, 620));
}

TEST_F(HiDpiTest, GeometryStaysInLogicalPixels) {
    buildTwoByThree();
    const QImage& image = picture()->image();
    for (const auto& p : twoByThreePixels()) {
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1)}) {
            EXPECT_EQ(image.pixelColor(p.at * kRatio + corner), p.colour) << p.what;
        }
    }
}

TEST_F(HiDpiTest, SlantedAndRoundEdgesAreDrawnAtFullResolution) {
    buildTwoByThree();
    const QImage& image = picture()->image();
    // The sun with its rays, and the roof's slopes.
    EXPECT_GT(mixedBlocks(image, QRect(0, 0, 300, 300)), 20);
    EXPECT_GT(mixedBlocks(image, QRect(300, 560, 600, 220)), 20);
}

TEST_F(HiDpiTest, ScreenShowsTheBitmapPixelForPixel) {
    buildTwoByThree();
    QApplication::processEvents();
    // The whole picture as it is painted on screen, wherever the window's
    // scrolling has put it (the offscreen screen is 400 x 400 at this ratio).
    const QImage shown = picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(600, 620) * kRatio);
    EXPECT_TRUE(shown == picture()->image().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
