// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "core/progress_text.h"

#include <gtest/gtest.h>

#include <string>

#include "recording_canvas.h"

namespace {

using support::RecordingCanvas;

using tervika::Construction;
using tervika::progressText;

// Feeds typed counts to a construction, advances it tick by tick and compares the progress
// sentence after each stage. The sentence is computed from the construction alone; the canvas is
// there because clicks and ticks draw on it. Both store their result in runsOn, which tells
// whether another tick is due, so a click must come before any loop that depends on it.
class ProgressTextTest : public testing::Test {
protected:
    std::string text() const { return progressText(construction); }
    void click(const char* floors, const char* windows) {
        runsOn = construction.click(canvas, {.floors = floors, .windows = windows});
    }
    void tick() { runsOn = construction.tick(canvas); }

    RecordingCanvas canvas;
    Construction construction;
    bool runsOn = false;
};

TEST_F(ProgressTextTest, FollowsEveryTickOfATwoFloorThreeWindowBuilding) {
    EXPECT_EQ(text(), "Nothing built.");
    click("2", "3");
    const char* const afterTick[] = {
        "Floors 0 of 2, no roof yet, windows 0 of 6, no sun yet.",  // the click
        "Floors 0 of 2, no roof yet, windows 0 of 6, no sun yet.",  // floor 0, below the picture
        "Floors 1 of 2, no roof yet, windows 0 of 6, no sun yet.",
        "Floors 2 of 2, no roof yet, windows 0 of 6, no sun yet.",
        "Floors 2 of 2, roof built, windows 0 of 6, no sun yet.",
        "Floors 2 of 2, roof built, windows 1 of 6, no sun yet.",
        "Floors 2 of 2, roof built, windows 2 of 6, no sun yet.",
        "Floors 2 of 2, roof built, windows 3 of 6, no sun yet.",
        "Floors 2 of 2, roof built, windows 4 of 6, no sun yet.",
        "Floors 2 of 2, roof built, windows 5 of 6, no sun yet.",
        "Floors 2 of 2, roof built, windows 6 of 6, no sun yet.",
        "Floors 2 of 2, roof built, windows 6 of 6, sun shining.",
    };
    for (std::size_t i = 0; i < std::size(afterTick); ++i) {
        if (i > 0) {
            // Checked before each tick, so a construction that stops early fails at the tick it
            // missed. Two floors and three windows take 11 ticks: floors 0 to 2, the roof, six
            // windows and the sun.
            ASSERT_TRUE(runsOn) << "tick " << i;
            tick();
        }
        EXPECT_EQ(text(), afterTick[i]) << "tick " << i;
    }
    EXPECT_FALSE(runsOn);
}

TEST_F(ProgressTextTest, CountsEveryTypedWindowBeyondFivePerRow) {
    click("2", "57");
    // Four ticks cover floors 0 to 2 and the roof; the other seven each add a window. The total
    // stays 2 * 57 = 114.
    for (int i = 0; i < 4 + 7; ++i) tick();
    EXPECT_EQ(text(), "Floors 2 of 2, roof built, windows 7 of 114, no sun yet.");
}

TEST_F(ProgressTextTest, ANewClickStartsAfreshAfterAFinishedBuilding) {
    click("1", "1");
    while (runsOn) tick();
    click("1", "2");
    EXPECT_EQ(text(), "Floors 0 of 1, no roof yet, windows 0 of 2, no sun yet.");
}

TEST_F(ProgressTextTest, AClickWithNothingToBuildLeavesNothing) {
    click("2", "3");
    tick();
    tick();
    // The first pair interrupts a construction already under way. Two negatives have a positive
    // product yet build nothing, and 1073741824 * 4 is 2^32, which is zero when cut to 32 bits.
    for (const auto& [floors, windows] :
         {std::pair{"2", "0"}, std::pair{"0", "3"}, std::pair{"-2", "-3"}, std::pair{"1073741824", "4"}}) {
        click(floors, windows);
        EXPECT_EQ(text(), "Nothing built.") << floors << " floors, " << windows << " windows";
    }
}

}  // namespace
