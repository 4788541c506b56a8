// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "core/progress_text.h"

#include <gtest/gtest.h>

#include <string>

#include "recording_canvas.h"

namespace {

using tervika::Construction;
using tervika::ProgressText;

class Switch final : public tervika::TimerSwitch {
public:
    bool isOn() const override { return on; }
    void switchOn() override { on = true; }
    void switchOff() override { on = false; }
    bool on = false;
};

class ProgressTextTest : public testing::Test {
protected:
    std::string text() const { return ProgressText(construction.state()); }

    RecordingCanvas canvas;
    Switch timer;
    Construction construction{canvas, timer};
};

TEST_F(ProgressTextTest, FollowsEveryTickOfATwoFloorThreeWindowBuilding) {
    EXPECT_EQ(text(), "Nothing built.");
    construction.click("3", "2");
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
            ASSERT_TRUE(timer.on) << "tick " << i;
            construction.tick();
        }
        EXPECT_EQ(text(), afterTick[i]) << "tick " << i;
    }
    EXPECT_FALSE(timer.on);
}

TEST_F(ProgressTextTest, CountsEveryTypedWindowBeyondFivePerRow) {
    construction.click("57", "2");
    for (int i = 0; i < 4 + 7; ++i) construction.tick();
    EXPECT_EQ(text(), "Floors 2 of 2, roof built, windows 7 of 114, no sun yet.");
}

TEST_F(ProgressTextTest, ANewClickStartsAfreshAfterAFinishedBuilding) {
    construction.click("1", "1");
    while (timer.on) construction.tick();
    construction.click("2", "1");
    EXPECT_EQ(text(), "Floors 0 of 1, no roof yet, windows 0 of 2, no sun yet.");
}

TEST_F(ProgressTextTest, AClickWithNothingToBuildLeavesNothing) {
    construction.click("3", "2");
    construction.tick();
    construction.tick();
    for (const auto& [windows, floors] : {std::pair{"0", "2"}, std::pair{"3", "0"}, std::pair{"-3", "-2"},
                                          std::pair{"4", "1073741824"}}) {
        construction.click(windows, floors);
        EXPECT_EQ(text(), "Nothing built.") << windows << " / " << floors;
    }
}

}  // namespace
