// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace tervika {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // From the classic Windows colour value, laid out 0x00BBGGRR (red in the
    // low byte). The scene's colours are written that way; this is the only
    // place that reads the layout.
    static constexpr Colour fromBgr(std::uint32_t bgr) {
        return {static_cast<std::uint8_t>(bgr & 0xFFU), static_cast<std::uint8_t>((bgr >> 8) & 0xFFU),
                static_cast<std::uint8_t>((bgr >> 16) & 0xFFU)};
    }

    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour kSky = Colour::fromBgr(16760403);  // the main window's background
inline constexpr Colour kBlack = Colour::fromBgr(0x000000);
inline constexpr Colour kSilver = Colour::fromBgr(0xC0C0C0);
inline constexpr Colour kRed = Colour::fromBgr(0x0000FF);
inline constexpr Colour kBlue = Colour::fromBgr(0xFF0000);
inline constexpr Colour kOlive = Colour::fromBgr(0x008080);
inline constexpr Colour kYellow = Colour::fromBgr(0x00FFFF);
}  // namespace colours

}  // namespace tervika
