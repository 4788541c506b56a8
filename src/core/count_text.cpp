// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "count_text.h"

#include <cstddef>

namespace tervika {

namespace {

constexpr std::size_t kMaxLength = 255;

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// How many code points, not bytes, UTF-8 text has: every byte that does not
// continue a multi-byte sequence starts one.
std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) ++count;
    }
    return count;
}

// The failure of `text`, which is no integer.
Failure noInteger(std::string_view text) { return Failure::invalidCount(std::string(text)); }

}  // namespace

std::int32_t StrToCount(std::string_view text) {
    if (codePointCount(text) > kMaxLength) throw noInteger(text);

    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    std::uint32_t base = 10;
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        i += 2;
    } else if (!rest.empty()) {
        switch (rest.front()) {
            case '$':
            case 'x':
            case 'X':
                base = 16;
                ++i;
                break;
            case '%':
                base = 2;
                ++i;
                break;
            case '&':
                base = 8;
                ++i;
                break;
            default: break;
        }
    }

    if (i == text.size()) throw noInteger(text);
    while (i + 1 < text.size() && text[i] == '0') ++i;

    const std::uint64_t limit = base == 10 ? (negative ? 2147483648ULL : 2147483647ULL) : 4294967295ULL;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i]);
        if (digit < 0 || static_cast<std::uint32_t>(digit) >= base) throw noInteger(text);
        magnitude = magnitude * base + static_cast<std::uint32_t>(digit);
        if (magnitude > limit) throw noInteger(text);
    }

    // Two's-complement wrap-around, well defined on unsigned values and on the
    // unsigned-to-signed conversion since C++20.
    auto bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0U - bits;
    return static_cast<std::int32_t>(bits);
}

std::string CountToText(std::int32_t value) { return std::to_string(value); }

}  // namespace tervika
