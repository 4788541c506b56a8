// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include "window_test.h"

// A window whose picture gets a finished building of 2 floors with 3 windows
// each, and where that building shows which colour.
class FinishedBuildingTest : public WindowTest {
protected:
    // Tests call this before they read the picture. The 11 ticks have to finish exactly these
    // counts, so other counts need another number.
    void buildTwoByThree() {
        setCounts(2, 3);
        clickBuild();
        ticks(11);
        // A stopped timer shows that the construction is finished. A failure here leaves only this
        // helper, and the calling test goes on.
        ASSERT_FALSE(buildTimer()->isActive());
    }

    struct Pixel {
        const char* what;
        QPoint at;  // logical picture coordinates
        QColor colour;
    };

    // Colours are compared exactly, so each point must lie within one flat colour and clear of
    // smoothed edges. At a pixel ratio of 2 a point stands for a block: (60, 31) is read at (120,
    // 62) and (121, 63).
    static std::vector<Pixel> twoByThreePixels() {
        const QColor silver(0xC0, 0xC0, 0xC0);
        return {
            {"sky", {500, 100}, support::kSky},
            {"sky beside the house", {100, 500}, support::kSky},
            {"silver wall", {187, 560}, silver},
            {"silver wall, upper floor", {187, 460}, silver},
            {"black left wall", {180, 450}, Qt::black},
            {"black line between the floors", {300, 390}, Qt::black},
            {"red roof", {300, 340}, Qt::red},
            {"black roof edge", {150, 390}, Qt::black},
            {"blue window", {225, 565}, Qt::blue},
            {"blue upper window", {375, 445}, Qt::blue},
            {"olive window frame", {195, 565}, QColor(0x80, 0x80, 0x00)},
            {"yellow sun", {60, 60}, Qt::yellow},
            {"sun without outline", {60, 31}, Qt::yellow},
            {"ray disc east", {135, 60}, Qt::yellow},
            {"ray disc south", {60, 135}, Qt::yellow},
            {"ray disc north-east", {125, 22}, Qt::yellow},
            {"sky between sun and ray", {110, 60}, support::kSky},
        };
    }
};
