// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// Feeds arbitrary bytes to the count text conversion and checks, on every
// input, what must hold whatever the text:
//   - 256 characters or more are rejected;
//   - a rejected text gives exactly the message naming the whole text;
//   - an accepted text's decimal form converts back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/count_text.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "count text fuzz: %s\n", what);
    std::abort();
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = tervika::StrToCount(text);
        if (characterCount(text) >= 256) fail("accepted a text of 256 characters or more");
        if (tervika::StrToCount(tervika::CountToText(value)) != value) fail("decimal text does not read back");
    } catch (const tervika::Failure& error) {
        if (error.message() != "\"" + std::string(text) + "\" is an invalid integer") fail("wrong message");
    }
    return 0;
}
