// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "core/construction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/count_text.h"
#include "recording_canvas.h"
#include "support/row_name.h"

namespace {

using support::RecordingCanvas;

using tervika::Construction;
using tervika::PenStyle;
using tervika::Point;
namespace colours = tervika::colours;
using Kind = RecordingCanvas::Kind;
using Figures = std::vector<RecordingCanvas::Figure>;

// Drives a Construction against a canvas that records figures, and checks what each tick paints,
// how many ticks a build takes and when it ends. A click starts a build and each tick adds its
// next piece: the floors from 0 up, the roof, the windows one by one, then the sun. The fixture
// keeps the last answer of click or tick in runsOn, and runToEnd goes on ticking while that holds.
// Tests then index the ticks by piece, so a change in the painting order shifts those indices.
class ConstructionTest : public testing::Test {
protected:
    // Starts a construction the way a click of "Postav!" does.
    void click(const char* floors, const char* windows) {
        runsOn = construction.click(canvas, {.floors = floors, .windows = windows});
    }

    // Ticks while the construction runs on; what each tick drew, in order.
    std::vector<Figures> runToEnd(std::size_t atMost = 1000) {
        // The cap stops a build that does not end, or ends only after billions of ticks. The tick
        // that answers false is still in the result, since runsOn is tested before the next one.
        std::vector<Figures> ticks;
        while (runsOn && ticks.size() < atMost) ticks.push_back(tick());
        return ticks;
    }

    Figures tick() {
        // An index, not an iterator, marks where this tick's figures begin, because the list may
        // reallocate as it grows.
        const std::size_t before = canvas.figures.size();
        runsOn = construction.tick(canvas);
        return Figures(canvas.figures.begin() + static_cast<std::ptrdiff_t>(before), canvas.figures.end());
    }

    RecordingCanvas canvas;
    Construction construction;
    bool runsOn = false;  // what the last click or tick said of the ticks to come
};

// For ticks that paint exactly one figure. With none it returns an empty list after the failed
// expectation, so callers compare or use at(0) without reading past the end.
std::vector<Point> corners(const Figures& figures) {
    EXPECT_EQ(figures.size(), 1u);
    return figures.empty() ? std::vector<Point>{} : figures[0].points;
}

TEST_F(ConstructionTest, ClickClearsThePictureToTheSkyAndLeavesASolidBlackPen) {
    // Starts from another pen style, so the Solid checked below can only come from the click.
    canvas.setPenStyle(PenStyle::Clear);
    click("1", "1");
    ASSERT_EQ(canvas.figures.size(), 1u);
    EXPECT_EQ(canvas.figures[0].kind, Kind::FillRect);
    EXPECT_EQ(canvas.figures[0].points, (std::vector<Point>{{0, 0}, {600, 620}}));
    EXPECT_EQ(canvas.figures[0].brush, colours::kSky);
    EXPECT_EQ(canvas.pen().colour, colours::kBlack);
    EXPECT_EQ(canvas.pen().width, 4);
    EXPECT_EQ(canvas.pen().style, PenStyle::Solid);
    EXPECT_TRUE(runsOn);
}

TEST_F(ConstructionTest, OneFloorOneWindowTakesFiveTicks) {
    click("1", "1");
    const auto ticks = runToEnd();
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(corners(ticks[0]), (std::vector<Point>{{255, 750}, {345, 630}}));  // floor 0, below the picture
    // Each floor is 120 high, and one window makes it 90 wide around x = 300: 255 to 345. Floor 1
    // thus starts where floor 0 ended, at y = 630.
    EXPECT_EQ(corners(ticks[1]), (std::vector<Point>{{255, 630}, {345, 510}}));
    EXPECT_EQ(ticks[1][0].pen.colour, colours::kBlack);
    EXPECT_EQ(corners(ticks[2]), (std::vector<Point>{{225, 510}, {375, 510}, {300, 410}}));
    EXPECT_EQ(ticks[2][0].kind, Kind::Polygon);
    EXPECT_EQ(corners(ticks[3]), (std::vector<Point>{{270, 610}, {330, 520}}));
    EXPECT_EQ(ticks[3][0].brush, colours::kBlue);
    EXPECT_EQ(ticks[4].size(), 14u);  // the sun and its 13 ray discs, and with it the end
    // The step reads Finale even after the last tick, so it is runsOn that tells the end.
    EXPECT_EQ(construction.nextStep(), Construction::Step::Finale);
}

TEST_F(ConstructionTest, TwoFloorsThreeWindowsPaintRowByRowFromTheGround) {
    click("2", "3");
    const auto ticks = runToEnd();
    ASSERT_EQ(ticks.size(), 11u);
    EXPECT_EQ(corners(ticks[2]), (std::vector<Point>{{180, 510}, {420, 390}}));  // floor 2
    EXPECT_EQ(corners(ticks[3]), (std::vector<Point>{{150, 390}, {450, 390}, {300, 290}}));
    // Places are 75 apart and rows 120 apart: the second window of the second row has its lower
    // left corner at x = 195 + 75 = 270, y = 610 - 120 = 490.
    const std::vector<std::vector<Point>> windows = {{{195, 610}, {255, 520}}, {{270, 610}, {330, 520}},
                                                     {{345, 610}, {405, 520}}, {{195, 490}, {255, 400}},
                                                     {{270, 490}, {330, 400}}, {{345, 490}, {405, 400}}};
    for (std::size_t i = 0; i < windows.size(); ++i) EXPECT_EQ(corners(ticks[4 + i]), windows[i]) << "window " << i;
    EXPECT_EQ(ticks[10].size(), 14u);
}

TEST_F(ConstructionTest, WindowsBeyondFiveGoOnInRowsOfFiveAboveTheTopFloor) {
    click("3", "7");
    // The width stops at 5 while the total keeps all windows asked for, 3 * 7 = 21. They fill four
    // rows of five and leave one for a fifth row, though there are only three floors.
    EXPECT_EQ(construction.state().BUDWIDTH, 5);
    EXPECT_EQ(construction.state().OKNTOTAL, 21);
    const auto ticks = runToEnd();
    ASSERT_EQ(ticks.size(), 3u * 7u + 3u + 3u);
    std::vector<std::vector<std::int32_t>> rowsX(5);
    // Floors 0 to 3 and the roof take ticks 0 to 4, so the first window is tick 5.
    for (std::size_t i = 5; i < 5 + 21; ++i) {
        const Point lowerLeft = corners(ticks[i]).at(0);
        // A lower edge at y = 490 gives (610 - 490) / 120 = row 1. The division drops a remainder,
        // so the next line checks that the edge lies exactly on a row.
        const std::int32_t row = (620 - 10 - lowerLeft.y) / 120;
        ASSERT_EQ(620 - 10 - 120 * row, lowerLeft.y);
        ASSERT_LT(row, 5);
        rowsX[static_cast<std::size_t>(row)].push_back(lowerLeft.x);
    }
    const std::vector<std::int32_t> full{120, 195, 270, 345, 420};
    for (std::size_t row = 0; row < 4; ++row) EXPECT_EQ(rowsX[row], full) << "row " << row;
    EXPECT_EQ(rowsX[4], std::vector<std::int32_t>{120});
}

struct Counts {
    const char* name;
    std::int32_t floors, windows;
};

class TickCountTest : public ConstructionTest, public testing::WithParamInterface<Counts> {};

TEST_P(TickCountTest, TakesOneTickPerPiece) {
    const auto [name, floors, windows] = GetParam();
    click(std::to_string(floors).c_str(), std::to_string(windows).c_str());
    // One tick for each window, floors + 1 for the floors, one for the roof and one for the sun.
    // The largest row, 4 floors of 57, takes 228 + 4 + 3 = 235, well under runToEnd's cap; a row
    // above 1000 would fail here.
    EXPECT_EQ(runToEnd().size(), static_cast<std::size_t>(floors * windows + floors + 3));
    EXPECT_FALSE(runsOn);
}

INSTANTIATE_TEST_SUITE_P(Counts, TickCountTest,
                         testing::Values(Counts{"one by one", 1, 1}, Counts{"the sliders' most", 4, 5},
                                         Counts{"two by three", 2, 3}, Counts{"nine on one floor", 1, 9},
                                         Counts{"fifty seven a floor", 4, 57}),
                         support::RowName());

TEST_F(ConstructionTest, ClickDuringAConstructionStartsItAgainFromTheClear) {
    click("2", "3");
    // Six ticks paint floors 0 to 2, the roof and two windows, so the second click comes amid the
    // windows. The window checked at the end is in the first place again, which shows that the
    // count restarted.
    for (int i = 0; i < 6; ++i) tick();
    click("1", "1");
    EXPECT_TRUE(runsOn);
    EXPECT_EQ(canvas.figures.back().kind, Kind::FillRect);
    const auto ticks = runToEnd();
    ASSERT_EQ(ticks.size(), 5u);
    EXPECT_EQ(corners(ticks[3]), (std::vector<Point>{{270, 610}, {330, 520}}));
}

TEST_F(ConstructionTest, ANewConstructionOutlinesInBlackAgainAfterTheSun) {
    click("1", "1");
    runToEnd();
    click("1", "1");
    const auto ticks = runToEnd();
    EXPECT_EQ(ticks[1][0].pen.style, PenStyle::Solid);
    EXPECT_EQ(ticks[1][0].pen.colour, colours::kBlack);
    EXPECT_EQ(ticks[1][0].pen.width, 4);
}

TEST_F(ConstructionTest, TextThatIsNoIntegerChangesNothing) {
    click("2", "3");
    for (int i = 0; i < 6; ++i) tick();
    const tervika::ConstructionState state = construction.state();
    const auto figures = canvas.figures.size();

    // The window text is read first, so it is the one named when both are bad.
    for (const auto& [floorText, windowText, named] :
         {std::tuple{"2", "x", "x"}, std::tuple{"2 ", "3", "2 "}, std::tuple{"-", "", ""}}) {
        // Calls the construction directly, not through the fixture's click. The exception leaves
        // runsOn true from the sixth tick, which lets runToEnd finish the old build below.
        try {
            (void)construction.click(canvas, {.floors = floorText, .windows = windowText});
            ADD_FAILURE() << "accepted " << floorText << " floors, " << windowText << " windows";
        } catch (const tervika::Failure& error) {
            EXPECT_EQ(error.message(), std::string("\"") + named + "\" is an invalid integer");
        }
    }
    EXPECT_EQ(canvas.figures.size(), figures);
    EXPECT_EQ(construction.state(), state);
    // The construction goes on where it was: its remaining 5 ticks.
    EXPECT_EQ(runToEnd().size(), 5u);
}

struct Nothing {
    const char* name;
    const char* floors;
    const char* windows;
};

class NothingToBuildTest : public ConstructionTest, public testing::WithParamInterface<Nothing> {};

TEST_P(NothingToBuildTest, ClearsThePictureAndEndsAnyConstruction) {
    click("2", "3");
    // One tick puts a build under way, so the next click has something to end.
    tick();
    click(GetParam().floors, GetParam().windows);
    EXPECT_EQ(canvas.figures.back().kind, Kind::FillRect);
    EXPECT_FALSE(runsOn);
}

// Both the counts and their product matter: -2 * -3 is 6, a positive total that must still build
// nothing. In 32 bits 4 * 1073741824 wraps to 0, 2 * 1073741824 to -2147483648, and -2147483648 *
// -1 to itself.
INSTANTIATE_TEST_SUITE_P(Counts, NothingToBuildTest,
                         testing::Values(Nothing{"no floors", "0", "3"}, Nothing{"no windows", "4", "0"},
                                         Nothing{"negative floors", "-1", "3"}, Nothing{"negative windows", "2", "-1"},
                                         Nothing{"both negative", "-2", "-3"},
                                         Nothing{"a total that wraps to zero", "4", "1073741824"},
                                         Nothing{"a total that wraps negative", "2", "1073741824"},
                                         Nothing{"the least count times minus one", "-2147483648", "-1"}),
                         support::RowName());

TEST_F(ConstructionTest, HugeCountsWrapAroundWithoutEnding) {
    // 2147483647 windows on one floor: a positive total, so it starts.
    click("1", "2147483647");
    EXPECT_TRUE(runsOn);
    EXPECT_EQ(construction.state().BUDWIDTH, 5);
    // Fifty ticks are enough, as the full build would take over two billion. Ticks 0 to 2 are two
    // floors and the roof, so tick 49 is window 46 counted from 0, and 46 = 9 * 5 + 1.
    const auto ticks = runToEnd(50);
    EXPECT_EQ(ticks.size(), 50u);
    // Tick 49 paints window 46: row 9, second place.
    EXPECT_EQ(corners(ticks[49]).at(0), (Point{195, 610 - 120 * 9}));
}

}  // namespace
