// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// 32-bit signed arithmetic that wraps around like the hardware does, without
// the undefined behaviour of signed overflow: the work is done on unsigned
// values, and the conversion back is modular since C++20.
namespace tervika::wrap {

constexpr std::int32_t add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t mul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Truncating division; the one overflowing case, INT32_MIN / -1, wraps to INT32_MIN.
constexpr std::int32_t div(std::int32_t a, std::int32_t b) {
    if (b == -1) return sub(0, a);
    return a / b;
}

}  // namespace tervika::wrap
