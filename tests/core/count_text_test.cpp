// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "core/count_text.h"

#include "count_text_cases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using support::CountTextCase;
using support::countTextCases;

using tervika::CountToText;
using tervika::Failure;
using tervika::StrToCount;

// Checks the conversion between count texts and 32-bit integers in both directions. The shared
// case table drives the parameterised test, where a case without a value must throw a Failure
// carrying the whole text.
class CountTextTest : public testing::TestWithParam<CountTextCase> {};

TEST_P(CountTextTest, ConvertsOrNamesTheWholeText) {
    const CountTextCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToCount(c.text), *c.value);
        return;
    }
    try {
        StrToCount(c.text);
        FAIL() << "accepted";
    } catch (const Failure& error) {
        EXPECT_EQ(error.text(), c.text);
        EXPECT_EQ(error.message(), '"' + c.text + "\" is an invalid integer");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CountTextTest, testing::ValuesIn(countTextCases()));

TEST(CountText, FailureMessageKeepsEmbeddedNul) {
    try {
        // The explicit length keeps the NUL and the x; built from the pointer alone, the string
        // would be "1", a valid count. The message below needs its 27 characters spelled out
        // likewise.
        StrToCount(std::string("1\0x", 3));
        FAIL() << "accepted";
    } catch (const Failure& error) {
        EXPECT_EQ(error.text(), std::string("1\0x", 3));
        EXPECT_EQ(error.message(), std::string("\"1\0x\" is an invalid integer", 27));
    }
}

TEST(CountText, DecimalTextReadsBack) {
    for (const std::int32_t v : {0, 1, -1, 42, -305, INT32_MAX, INT32_MIN}) {
        const std::string text = CountToText(v);
        EXPECT_EQ(StrToCount(text), v) << text;
    }
    // Written as a subtraction because 2147483648 does not fit a 32-bit int before the minus
    // applies.
    EXPECT_EQ(CountToText(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(CountToText(57), "57");
}

}  // namespace
