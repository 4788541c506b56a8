// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace support {

// Count texts with what they convert to, or nullopt where they are no integer.
// The conversion tests check them; the fuzzer starts from them.
struct CountTextCase {
    std::string text;
    std::optional<std::int32_t> value;
};

inline std::ostream& operator<<(std::ostream& out, const CountTextCase& c) { return out << '"' << c.text << '"'; }

inline std::vector<CountTextCase> countTextCases() {
    const auto no = std::nullopt;
    // clang-format off
    return {
        // Decimal, signs, leading blanks.
        {"0", 0}, {"7", 7}, {"+7", 7}, {"-7", -7}, {"-0", 0},
        {"  3", 3}, {"\t\t3", 3}, {" \t -3", -3},
        {"04", 4}, {"000", 0}, {"-05", -5},
        // Nothing to read, stray characters, blanks after the sign or at the end.
        {"", no}, {" ", no}, {"-", no}, {"+", no},
        {"+-1", no}, {"- 1", no}, {"3 ", no},
        {" 3 ", no}, {"3\t", no}, {"1a", no},
        {"1.5", no}, {"1,000", no}, {"\n3", no},
        {"٣", no}, {"<b>1</b>", no},
        {std::string("1\0", 2), no},
        // Base prefixes.
        {"$1F", 31}, {"x1f", 31}, {"X10", 16}, {"0x10", 16}, {"0X10", 16},
        {"-$10", -16}, {"  +0xff", 255}, {"%101", 5}, {"&17", 15}, {"$0", 0},
        {"0x", no}, {"$", no}, {"x", no}, {"%", no},
        {"&", no}, {"-0x", no}, {"%102", no},
        {"&8", no}, {"$G", no}, {"00x5", no},
        {"$$1", no}, {"0x-1", no}, {"$ 1", no},
        // Decimal range.
        {"2147483647", 2147483647}, {"2147483648", no},
        {"-2147483648", INT32_MIN}, {"-2147483649", no},
        {"+2147483648", no}, {"99999999999999999999", no},
        {"0000000000002147483647", 2147483647},
        // Other bases: 32-bit patterns, then the sign.
        {"$FFFFFFFF", -1}, {"$80000000", INT32_MIN}, {"$7FFFFFFF", 2147483647},
        {"$100000000", no}, {"-$FFFFFFFF", 1}, {"-$80000000", INT32_MIN},
        {"$00000000FFFFFFFF", -1},
        {"%" + std::string(32, '1'), -1}, {"%1" + std::string(32, '0'), no},
        {"&37777777777", -1}, {"&40000000000", no},
        // Length: 255 characters at most.
        {std::string(254, '0') + "7", 7}, {std::string(255, '0') + "7", no},
        {std::string(100000, '1'), no},
    };
    // clang-format on
}

}  // namespace support
