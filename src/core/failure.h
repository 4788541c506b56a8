// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tervika {

// What went wrong, as the user is told of it: a count text that is no
// integer, or any other failure by its message. It is thrown where the
// failure happens (StrToCount throws the count text's) and travels as it is
// to whoever tells the user: the window's reporter, then the error dialog.
// Its message is made here alone, of three parts: the words before the
// text, the text, and the words after it ("text" is an invalid integer); the
// dialog shows the same parts, the text set apart. UTF-8 throughout. It
// keeps one copy of the text, however long.
class Failure {
public:
    enum class Kind { InvalidCount, Other };

    // A count text that is no integer, exactly as given (embedded NULs included).
    static Failure invalidCount(std::string text) { return {Kind::InvalidCount, std::move(text)}; }
    // Any other failure, by its whole message.
    static Failure other(std::string message) { return {Kind::Other, std::move(message)}; }

    Kind kind() const noexcept { return kind_; }
    // The count text that is no integer, or the other failure's message.
    const std::string& text() const noexcept { return text_; }
    // The message's words before and after the text: quotes and the verdict
    // around a count text, nothing around another failure's message.
    std::string_view before() const noexcept;
    std::string_view after() const noexcept;
    // What went wrong, whole: before(), text(), after().
    std::string message() const;

private:
    Failure(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

    Kind kind_;
    std::string text_;
};

}  // namespace tervika
