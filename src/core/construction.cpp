// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "construction.h"

#include "count_text.h"
#include "painters.h"
#include "wrap.h"

namespace tervika {

using wrap::add;
using wrap::mul;
using wrap::sub;

// Carries a construction from a click to the finished picture, keeping all progress in state_. A
// click loads the counters; each tick asks nextStep() which piece is due, paints it and moves the
// counters on, so the order of the pieces follows from the counters alone. For 2 floors of 3
// windows that makes 11 ticks: floors 0 to 2, the roof, six windows and the sun.
bool Construction::click(Canvas& canvas, CountTexts texts) {
    // Both texts are converted before anything changes, so a text that is no
    // integer leaves the picture and a running construction as they were.
    const std::int32_t windows = StrToCount(texts.windows);
    const std::int32_t floors = StrToCount(texts.floors);

    RESET(canvas);
    state_.OKNTOTAL = mul(windows, floors);
    state_.OKNALL = state_.OKNTOTAL;
    state_.POSTOTAL = floors;
    state_.BUDWIDTH = windows < scene_.MAXOKN ? windows : scene_.MAXOKN;
    state_.OKNX = scene_.firstWindowX(state_.BUDWIDTH, canvas.pictureWidth());
    return state_.hasSomethingToBuild();
}

void Construction::RESET(Canvas& canvas) {
    canvas.setBrushColour(colours::kSky);
    canvas.setPenColour(colours::kBlack);
    canvas.fillRect({0, 0}, {canvas.pictureWidth(), canvas.pictureHeight()});
    canvas.setPenWidth(4);
    canvas.setPenStyle(PenStyle::Solid);
    state_.POS = 0;
    state_.OKN = 0;
    state_.POSDONE = false;
    state_.SLNKODONE = false;
}

std::int32_t Construction::floorsStanding() const {
    if (state_.POSDONE) return state_.POSTOTAL;
    // POS has counted floor 0 too: after floors 0 and 1 it is 2, and one floor stands.
    return state_.POS > 1 ? state_.POS - 1 : 0;
}

std::int32_t Construction::windowsPainted() const { return sub(state_.OKNALL, state_.OKNTOTAL); }

// The tests go in building order. OKN stays 0 until the roof step sets it to 1, which tells the
// roof's turn from the windows'.
Construction::Step Construction::nextStep() const {
    if (!state_.POSDONE) return Step::Floor;
    if (state_.OKN == 0) return Step::Roof;
    if (state_.OKNTOTAL != 0) return Step::Window;
    return Step::Finale;
}

bool Construction::tick(Canvas& canvas) {
    ConstructionState& s = state_;
    switch (nextStep()) {
        case Step::Floor:
            POSCHODIE(canvas, scene_, s.POS, s.BUDWIDTH);
            s.POS = add(s.POS, 1);
            // Floor POSTOTAL painted: all stand.
            if (s.POS == add(s.POSTOTAL, 1)) {
                s.POSDONE = true;
                s.POS = 0;
            }
            break;
        case Step::Roof:
            STRECHA(canvas, scene_, floorsStanding(), s.BUDWIDTH);
            s.POS = 0;
            s.OKN = add(s.OKN, 1);
            break;
        case Step::Window:
            // Past the end of a row, the next window goes to place 1, one row up, back at the left
            // edge.
            if (s.OKN > s.BUDWIDTH) {
                s.OKN = 1;
                s.POS = add(s.POS, 1);
                s.OKNX = scene_.firstWindowX(s.BUDWIDTH, canvas.pictureWidth());
            }
            // In a picture 620 high, row 0 has its lower edge at 610 and row 1 at 490.
            s.OKNY = sub(sub(canvas.pictureHeight(), mul(scene_.POSHEIGHT, s.POS)), 10);
            OKNO(canvas, scene_, s.OKNX, s.OKNY);
            s.OKNX = add(add(s.OKNX, scene_.OKNOFFSET), scene_.OKNWIDTH);
            s.OKN = add(s.OKN, 1);
            s.OKNTOTAL = sub(s.OKNTOTAL, 1);
            break;
        case Step::Finale:
            SLNKO(canvas);
            s.SLNKODONE = true;
            return false;
    }
    return true;
}

}  // namespace tervika
