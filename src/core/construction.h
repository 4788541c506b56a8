// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string_view>

#include "canvas.h"
#include "scene.h"

namespace tervika {

// The counters of a construction. All zero before the first click.
struct ConstructionState {
    std::int32_t POSTOTAL = 0;  // floors, as typed
    std::int32_t BUDWIDTH = 0;  // windows per row: the typed count, at most MAXOKN
    std::int32_t OKNTOTAL = 0;  // windows still to paint
    bool POSDONE = false;       // all floors painted
    std::int32_t POS = 0;       // next floor to paint (0 to POSTOTAL); then the current window row
    std::int32_t OKN = 0;       // 0 until the roof; then the 1-based place of the next window in its row
    std::int32_t OKNX = 0;      // lower-left corner of the next window
    std::int32_t OKNY = 0;
    std::int32_t OKNALL = 0;  // windows in all, as the click counted them
    bool SLNKODONE = false;   // the sun painted

    // Whether the click's counts give anything to build: a floor, a window per
    // row and a positive window total. Without them a construction would
    // paint a roof on the ground, a sun over nothing, or never end.
    bool hasSomethingToBuild() const { return POSTOTAL >= 1 && BUDWIDTH >= 1 && OKNALL > 0; }

    friend bool operator==(const ConstructionState&, const ConstructionState&) = default;
};

// The two counts of a click as the edits hold them.
struct CountTexts {
    std::string_view floors;
    std::string_view windows;
};

// The construction sequence: a click clears the picture and reads the counts,
// and every tick of the timer paints one piece: the floors from the bottom
// up, the roof, the windows row by row, and last the sun. It paints on the
// canvas it is given and says whether the timer should run on; driving the
// timer is up to the caller.
class Construction {
public:
    enum class Step { Floor, Roof, Window, Finale };

    // A click of "Postav!". Throws Failure::invalidCount when either text is no
    // integer (the window text is read first); nothing has changed then.
    // Otherwise clears the picture and starts afresh. Returns whether there is
    // anything to build: then the ticks should come (a timer already running
    // keeps its rhythm); else they should stop.
    [[nodiscard]] bool click(Canvas& canvas, CountTexts texts);

    // One tick: paints exactly one piece. Returns false once the sun is
    // painted: the construction is over and the ticks should stop.
    [[nodiscard]] bool tick(Canvas& canvas);

    // What the next tick paints.
    Step nextStep() const;

    // What stands in the picture. The floors are painted from floor 0 up to
    // floor POSTOTAL, one a tick, but floor 0 lies wholly below the picture:
    // the floors standing are those painted after it. The roof is built once
    // all floors stand; then the windows come, and last the sun.
    std::int32_t floorsStanding() const;
    std::int32_t floorsInAll() const { return state_.POSTOTAL; }
    bool roofBuilt() const { return state_.POSDONE && state_.OKN > 0; }
    std::int32_t windowsPainted() const;
    std::int32_t windowsInAll() const { return state_.OKNALL; }
    bool sunShining() const { return state_.SLNKODONE; }
    // Whether the last click gave anything to build; without one the picture
    // holds no construction.
    bool hasSomethingToBuild() const { return state_.hasSomethingToBuild(); }

    const ConstructionState& state() const { return state_; }

private:
    void RESET(Canvas& canvas);

    // The building's measures: the same at every click.
    const Scene scene_{};
    ConstructionState state_;
};

}  // namespace tervika
