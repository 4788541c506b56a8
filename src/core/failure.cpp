// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "failure.h"

namespace tervika {

// Puts a failure's text into words chosen by kind_ alone: a count text gets quotes and a verdict,
// any other message stays bare, since both outer parts are empty.
std::string_view Failure::before() const noexcept { return kind_ == Kind::InvalidCount ? "\"" : ""; }

std::string_view Failure::after() const noexcept {
    return kind_ == Kind::InvalidCount ? "\" is an invalid integer" : "";
}

std::string Failure::message() const {
    std::string message;
    message.reserve(before().size() + text_.size() + after().size());
    message.append(before()).append(text_).append(after());
    return message;
}

}  // namespace tervika
