// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace tervika {

// The building's measures in pixels: fixed, the same at every click (the
// construction holds them as a const member).
struct Scene {
    std::int32_t OKNWIDTH = 60;        // window width
    std::int32_t OKNHEIGHT = 90;       // window height
    std::int32_t OKNOFFSET = 15;       // gap between windows, and between outer windows and walls
    std::int32_t POSHEIGHT = 120;      // floor height
    std::int32_t STRECHAOVERLAP = 30;  // roof overhang beyond each wall
    std::int32_t STRECHAHEIGHT = 100;  // roof height
    std::int32_t MAXOKN = 5;           // most windows per floor

    // Width of a building n windows wide: a gap before every window and after the last.
    std::int32_t bodyWidth(std::int32_t n) const;
    // Left wall of that building, centred in a picture `pictureWidth` wide (rounds down).
    std::int32_t leftWall(std::int32_t n, std::int32_t pictureWidth) const;
    // Left edge of the first window of a row.
    std::int32_t firstWindowX(std::int32_t n, std::int32_t pictureWidth) const;
};

}  // namespace tervika
