// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "core/painters.h"

#include <gtest/gtest.h>

#include "recording_canvas.h"

namespace {

using support::RecordingCanvas;

using tervika::Colour;
using tervika::PenStyle;
using tervika::Point;
using tervika::Scene;
namespace colours = tervika::colours;
using Kind = RecordingCanvas::Kind;

// Runs the drawing functions on a canvas that records figures instead of painting them, then
// compares the recorded points, brush and pen. In these coordinates y grows downward, so a higher
// floor has smaller values, and floor and window rectangles begin at their lower left corner. The
// literal colour triples are checked separately because the painter tests compare brushes and pens
// with the same named constants and would not notice a wrong value in one of them.
TEST(Colours, ReadTheClassicLayoutRedInTheLowByte) {
    EXPECT_EQ(colours::kSky, (Colour{0x53, 0xBE, 0xFF}));
    EXPECT_EQ(colours::kRed, (Colour{0xFF, 0, 0}));
    EXPECT_EQ(colours::kBlue, (Colour{0, 0, 0xFF}));
    EXPECT_EQ(colours::kOlive, (Colour{0x80, 0x80, 0}));
    EXPECT_EQ(colours::kYellow, (Colour{0xFF, 0xFF, 0}));
    EXPECT_EQ(colours::kSilver, (Colour{0xC0, 0xC0, 0xC0}));
}

// Expected geometry for a picture 600 wide: body = 75 * windows + 15, left = (600 - body) / 2
// rounded down, right = left + body, and firstWindow = left + 15. Two windows give 165, 217 (from
// 217.5), 382 and 232.
struct Walls {
    std::int32_t windows, body, left, right, firstWindow;
};

class WallsTest : public testing::TestWithParam<Walls> {};

TEST_P(WallsTest, FloorSpansTheWallsAndFloorOneStandsOnTheGroundLine) {
    const Walls w = GetParam();
    const Scene scene;
    EXPECT_EQ(scene.bodyWidth(w.windows), w.body);
    EXPECT_EQ(scene.leftWall(w.windows, 600), w.left);
    EXPECT_EQ(scene.firstWindowX(w.windows, 600), w.firstWindow);

    // The painted rectangle is checked along with the Scene results, so the painter and the
    // geometry cannot drift apart unnoticed.
    RecordingCanvas canvas;
    tervika::POSCHODIE(canvas, scene, 1, w.windows);
    ASSERT_EQ(canvas.figures.size(), 1u);
    EXPECT_EQ(canvas.figures[0].kind, Kind::Rectangle);
    // Lower corner first.
    EXPECT_EQ(canvas.figures[0].points, (std::vector<Point>{{w.left, 630}, {w.right, 510}}));
}

// Even window counts give an odd body width and so exercise the rounding of the left wall; odd
// counts centre exactly.
INSTANTIATE_TEST_SUITE_P(SliderWidths, WallsTest,
                         testing::Values(Walls{1, 90, 255, 345, 270}, Walls{2, 165, 217, 382, 232},
                                         Walls{3, 240, 180, 420, 195}, Walls{4, 315, 142, 457, 157},
                                         Walls{5, 390, 105, 495, 120}));

// Floor n has its lower edge at 750 - 120 * n and is 120 high. Floor 0 therefore spans 750 to 630,
// wholly beneath the 620 high picture.
TEST(Painters, FloorsStackUpwardFromBelowThePicture) {
    RecordingCanvas canvas;
    for (const std::int32_t floor : {0, 2, 4}) tervika::POSCHODIE(canvas, Scene{}, floor, 3);
    ASSERT_EQ(canvas.figures.size(), 3u);
    EXPECT_EQ(canvas.figures[0].points, (std::vector<Point>{{180, 750}, {420, 630}}));
    EXPECT_EQ(canvas.figures[1].points, (std::vector<Point>{{180, 510}, {420, 390}}));
    EXPECT_EQ(canvas.figures[2].points, (std::vector<Point>{{180, 270}, {420, 150}}));
}

// The unusual pen is set beforehand so that any change the floor painter made to it would show. A
// floor's outline thus depends on the pen left by whoever drew before.
TEST(Painters, FloorSetsOnlyTheBrushAndKeepsThePen) {
    RecordingCanvas canvas;
    canvas.setPenColour(colours::kOlive);
    canvas.setPenWidth(7);
    tervika::POSCHODIE(canvas, Scene{}, 1, 1);
    const auto& floor = canvas.figures.at(0);
    EXPECT_EQ(floor.brush, colours::kSilver);
    EXPECT_EQ(floor.pen.colour, colours::kOlive);
    EXPECT_EQ(floor.pen.width, 7);
}

// The base lies on the top edge of the highest floor and reaches 30 past each wall; the apex is
// 100 above it. With four windows the walls at 142 and 457 give 112 and 487, whose middle, 299.5,
// is rounded down to 299.
TEST(Painters, RoofOverhangsTheWallsWithItsApexInTheMiddle) {
    RecordingCanvas canvas;
    tervika::STRECHA(canvas, Scene{}, 2, 3);
    tervika::STRECHA(canvas, Scene{}, 1, 4);
    tervika::STRECHA(canvas, Scene{}, 5, 1);
    ASSERT_EQ(canvas.figures.size(), 3u);
    EXPECT_EQ(canvas.figures[0].kind, Kind::Polygon);
    EXPECT_EQ(canvas.figures[0].points, (std::vector<Point>{{150, 390}, {450, 390}, {300, 290}}));
    EXPECT_EQ(canvas.figures[1].points, (std::vector<Point>{{112, 510}, {487, 510}, {299, 410}}));
    // Five floors: base at y 30, apex above the picture.
    EXPECT_EQ(canvas.figures[2].points, (std::vector<Point>{{225, 30}, {375, 30}, {300, -70}}));
    EXPECT_EQ(canvas.figures[0].brush, colours::kRed);
}

// The window extends 60 to the right and 90 upward from the point given. Pen colour and width are
// overwritten, while the Clear style set beforehand must survive.
TEST(Painters, WindowIsBlueWithAnOliveFourPixelFrameAndKeepsPenStyle) {
    RecordingCanvas canvas;
    canvas.setPenStyle(PenStyle::Clear);
    tervika::OKNO(canvas, Scene{}, 195, 490);
    const auto& window = canvas.figures.at(0);
    EXPECT_EQ(window.kind, Kind::Rectangle);
    EXPECT_EQ(window.points, (std::vector<Point>{{195, 490}, {255, 400}}));
    EXPECT_EQ(window.brush, colours::kBlue);
    EXPECT_EQ(window.pen.colour, colours::kOlive);
    EXPECT_EQ(window.pen.width, 4);
    EXPECT_EQ(window.pen.style, PenStyle::Clear);
    // The pen stays olive for whatever comes next.
    EXPECT_EQ(canvas.pen().colour, colours::kOlive);
}

TEST(Painters, SunIsAYellowDiscWithThirteenRayDiscsAndNoOutline) {
    RecordingCanvas canvas;
    tervika::SLNKO(canvas);
    ASSERT_EQ(canvas.figures.size(), 14u);
    EXPECT_EQ(canvas.figures[0].points, (std::vector<Point>{{30, 30}, {90, 90}}));
    for (const auto& figure : canvas.figures) {
        EXPECT_EQ(figure.kind, Kind::Ellipse);
        EXPECT_EQ(figure.brush, colours::kYellow);
        EXPECT_EQ(figure.pen.style, PenStyle::Clear);
    }
    EXPECT_EQ(canvas.pen().style, PenStyle::Clear);

    // Centres of the ray discs, clockwise from due right, as [min, max] per
    // component: a component half-way between two integers may round either way.
    struct Range {
        std::int32_t min, max;
    };
    struct Centre {
        Range x, y;
    };
    // Ray centres lie 75 from the sun's centre (60, 60), 30 degrees apart. The second is at x = 60
    // + 75 * cos 30, about 125, and y = 60 + 75 * sin 30 = 97.5, hence the range 97 to 98.
    const Range r97{97, 98}, r22{22, 23};
    // clang-format off
    const Centre expected[13] = {
        {{135, 135}, {60, 60}}, {{125, 125}, r97},     {r97, {125, 125}},     {{60, 60}, {135, 135}},
        {r22, {125, 125}},      {{-5, -5}, r97},       {{-15, -15}, {60, 60}}, {{-5, -5}, r22},
        {r22, {-5, -5}},        {{60, 60}, {-15, -15}}, {r97, {-5, -5}},       {{125, 125}, r22},
        {{135, 135}, {60, 60}}};
    // clang-format on
    for (std::size_t i = 0; i < 13; ++i) {
        const auto& box = canvas.figures[i + 1].points;
        // Adding 5 to the first corner gives the centre only if the disc is 10 across, which the
        // check of the opposite corner establishes.
        const Point centre{box[0].x + 5, box[0].y + 5};
        EXPECT_EQ(box[1], (Point{centre.x + 5, centre.y + 5})) << "disc " << i;
        EXPECT_GE(centre.x, expected[i].x.min) << "disc " << i;
        EXPECT_LE(centre.x, expected[i].x.max) << "disc " << i;
        EXPECT_GE(centre.y, expected[i].y.min) << "disc " << i;
        EXPECT_LE(centre.y, expected[i].y.max) << "disc " << i;
    }
    // The last disc lands on the first.
    EXPECT_EQ(canvas.figures[13].points, canvas.figures[1].points);
}

}  // namespace
