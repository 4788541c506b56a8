#include "core/count_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using tervika::CountTextError;
using tervika::CountToText;
using tervika::StrToCount;

struct Case {
    std::string text;
    std::optional<std::int32_t> value;  // nullopt: the text is no integer
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << '"' << c.text << '"';
}

class CountTextTest : public testing::TestWithParam<Case> {};

TEST_P(CountTextTest, ConvertsOrNamesTheWholeText) {
    const Case& c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToCount(c.text), *c.value);
        return;
    }
    try {
        StrToCount(c.text);
        FAIL() << "accepted";
    } catch (const CountTextError& error) {
        EXPECT_EQ(error.message(), '"' + c.text + "\" is an invalid integer");
    }
}

const std::string k255Digits = std::string(254, '0') + "7";
const std::string k256Digits = std::string(255, '0') + "7";

INSTANTIATE_TEST_SUITE_P(
    Texts, CountTextTest,
    testing::Values(
        // Decimal, signs, leading blanks.
        Case{"0", 0}, Case{"7", 7}, Case{"+7", 7}, Case{"-7", -7}, Case{"-0", 0},
        Case{"  3", 3}, Case{"\t\t3", 3}, Case{" \t -3", -3},
        Case{"04", 4}, Case{"000", 0}, Case{"-05", -5},
        // Nothing to read, stray characters, blanks after the sign or at the end.
        Case{"", std::nullopt}, Case{" ", std::nullopt}, Case{"-", std::nullopt}, Case{"+", std::nullopt},
        Case{"+-1", std::nullopt}, Case{"- 1", std::nullopt}, Case{"3 ", std::nullopt},
        Case{" 3 ", std::nullopt}, Case{"3\t", std::nullopt}, Case{"1a", std::nullopt},
        Case{"1.5", std::nullopt}, Case{"1,000", std::nullopt}, Case{"\n3", std::nullopt},
        Case{"٣", std::nullopt}, Case{"<b>1</b>", std::nullopt},
        Case{std::string("1\0", 2), std::nullopt},
        // Base prefixes.
        Case{"$1F", 31}, Case{"x1f", 31}, Case{"X10", 16}, Case{"0x10", 16}, Case{"0X10", 16},
        Case{"-$10", -16}, Case{"  +0xff", 255}, Case{"%101", 5}, Case{"&17", 15}, Case{"$0", 0},
        Case{"0x", std::nullopt}, Case{"$", std::nullopt}, Case{"x", std::nullopt}, Case{"%", std::nullopt},
        Case{"&", std::nullopt}, Case{"-0x", std::nullopt}, Case{"%102", std::nullopt},
        Case{"&8", std::nullopt}, Case{"$G", std::nullopt}, Case{"00x5", std::nullopt},
        Case{"$$1", std::nullopt}, Case{"0x-1", std::nullopt}, Case{"$ 1", std::nullopt},
        // Decimal range.
        Case{"2147483647", 2147483647}, Case{"2147483648", std::nullopt},
        Case{"-2147483648", INT32_MIN}, Case{"-2147483649", std::nullopt},
        Case{"+2147483648", std::nullopt}, Case{"99999999999999999999", std::nullopt},
        Case{"0000000000002147483647", 2147483647},
        // Other bases: 32-bit patterns, then the sign.
        Case{"$FFFFFFFF", -1}, Case{"$80000000", INT32_MIN}, Case{"$7FFFFFFF", 2147483647},
        Case{"$100000000", std::nullopt}, Case{"-$FFFFFFFF", 1}, Case{"-$80000000", INT32_MIN},
        Case{"$00000000FFFFFFFF", -1},
        Case{"%" + std::string(32, '1'), -1}, Case{"%1" + std::string(32, '0'), std::nullopt},
        Case{"&37777777777", -1}, Case{"&40000000000", std::nullopt},
        // Length: 255 characters at most.
        Case{k255Digits, 7}, Case{k256Digits, std::nullopt},
        Case{std::string(100000, '1'), std::nullopt}));

TEST(CountText, FailureMessageKeepsEmbeddedNul) {
    try {
        StrToCount(std::string("1\0x", 3));
        FAIL() << "accepted";
    } catch (const CountTextError& error) {
        EXPECT_EQ(error.message(), std::string("\"1\0x\" is an invalid integer", 27));
    }
}

TEST(CountText, DecimalTextReadsBack) {
    for (const std::int32_t v : {0, 1, -1, 42, -305, INT32_MAX, INT32_MIN}) {
        const std::string text = CountToText(v);
        EXPECT_EQ(StrToCount(text), v) << text;
    }
    EXPECT_EQ(CountToText(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(CountToText(57), "57");
}

}  // namespace
