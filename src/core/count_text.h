// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "failure.h"

namespace tervika {

// Converts a count text to a signed 32-bit integer:
//   - fewer than 256 characters;
//   - leading spaces and tabs, then one optional "+" or "-";
//   - one optional base prefix: "$", "x", "X", "0x", "0X" (16), "%" (2), "&" (8);
//   - digits of the base and nothing else, at least one;
//   - decimal magnitude up to 2147483647 (2147483648 with "-"); other bases up
//     to 4294967295, read as a 32-bit two's-complement pattern ("$FFFFFFFF" is -1).
// Throws Failure::invalidCount(text) otherwise.
std::int32_t StrToCount(std::string_view text);

// The value's decimal digits, with a leading "-" when negative.
std::string CountToText(std::int32_t value);

}  // namespace tervika
