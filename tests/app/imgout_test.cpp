// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "finished_building.h"

namespace {

using support::kSky;

TEST_F(WindowTest, PictureShowsTheWindowColourBeforeTheFirstClick) {
    EXPECT_TRUE(picture()->image().isNull());
    const QImage shown = window.grab().toImage();
    // The picture starts at (8, 8) and is 600 by 620, so its last pixel is 8 + 599 = 607 across
    // and 8 + 619 = 627 down.
    for (const QPoint p : {QPoint(8, 8), QPoint(300, 300), QPoint(607, 627)}) {
        EXPECT_EQ(shown.pixelColor(p), kSky) << p.x() << "," << p.y();
    }
}

TEST_F(FinishedBuildingTest, HasItsColoursInPlace) {
    buildTwoByThree();
    const QImage& image = picture()->image();
    ASSERT_EQ(image.size(), QSize(600, 620));
    for (const auto& p : twoByThreePixels()) EXPECT_EQ(image.pixelColor(p.at), p.colour) << p.what;

    // And on screen, inside the window at the picture's place.
    QApplication::processEvents();
    const QImage shown = window.grab().toImage();
    // The red roof point (300, 340), moved by the picture's offset of 8 in the window.
    EXPECT_EQ(shown.pixelColor(8 + 300, 8 + 340), QColor(Qt::red));
}

}  // namespace
