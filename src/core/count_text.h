// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace tervika {

// The message of a count text that is no integer, around the text itself:
// "text" is an invalid integer. Whoever shows the message differently (the
// error dialog) builds it from the same parts.
inline constexpr std::string_view kInvalidIntegerOpen = "\"";
inline constexpr std::string_view kInvalidIntegerClose = "\" is an invalid integer";
std::string invalidIntegerMessage(std::string_view text);

// Raised when a count text is no integer. It carries the whole text, exactly
// as it was given (UTF-8, embedded NULs included), and the message that
// names it.
class CountTextError : public std::exception {
public:
    explicit CountTextError(std::string_view text);
    const std::string& text() const noexcept { return text_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string text_;
    std::string message_;
};

// Converts a count text to a signed 32-bit integer:
//   - fewer than 256 characters;
//   - leading spaces and tabs, then one optional "+" or "-";
//   - one optional base prefix: "$", "x", "X", "0x", "0X" (16), "%" (2), "&" (8);
//   - digits of the base and nothing else, at least one;
//   - decimal magnitude up to 2147483647 (2147483648 with "-"); other bases up
//     to 4294967295, read as a 32-bit two's-complement pattern ("$FFFFFFFF" is -1).
// Throws CountTextError otherwise.
std::int32_t StrToCount(std::string_view text);

// The value's decimal digits, with a leading "-" when negative.
std::string CountToText(std::int32_t value);

}  // namespace tervika
