// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "dialog/dialog_text.h"

#include <gtest/gtest.h>

#include "app/dialog_sentences.h"
#include "support/row_name.h"
#include "text/utf8.h"

namespace {

using support::kClose;
using support::kLrm;
using support::kOpen;
using support::kTail;
using support::Typed;
using tervika::Failure;
using tervika::toUtf8;
using tervika::dialog_text::details;
using tervika::dialog_text::text;

// The failure of `typed`, a count text that is no integer, as the window hands it on.
Failure invalid(const QString& typed) { return Failure::invalidCount(toUtf8(typed)); }

// Any other failure.
Failure other(const QString& message) { return Failure::other(toUtf8(message)); }

// The stop goes after the whole message, behind the closing quote and "integer", not after the
// quoted text. A message that ends in a stop gets no second one, and an empty message becomes a
// lone stop.
TEST(DialogText, AddsAFullStopUnlessThereIsOneThenTheTwoSentences) {
    EXPECT_EQ(text(invalid(QStringLiteral("0x"))), kOpen + "0x" + kClose + "." + kTail);
    EXPECT_EQ(text(other(QStringLiteral("ends."))), kLrm + "ends." + kTail);
    EXPECT_EQ(text(other(QString())), kLrm + "." + kTail);
}

class DialogTextInvisiblesTest : public testing::TestWithParam<Typed> {};

TEST_P(DialogTextInvisiblesTest, ShowEachInvisibleCharacterAsAnEscape) {
    EXPECT_EQ(text(invalid(GetParam().typed)), kOpen + GetParam().shown + kClose + "." + kTail);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Characters, DialogTextInvisiblesTest,
    testing::Values(
        Typed{"NUL between digits", QStringLiteral("1") + QChar(0) + "2", QStringLiteral("1\\u{0000}2")},
        Typed{"a zero-width space", QStringLiteral("1\u200B2"), QStringLiteral("1\\u{200B}2")},
        Typed{"a byte order mark", QStringLiteral("\uFEFF7"), QStringLiteral("\\u{FEFF}7")},
        Typed{"a tab and a line break", QStringLiteral("1\t\n"), QStringLiteral("1\\u{0009}\\u{000A}")},
        Typed{"a right-to-left override", QStringLiteral("\u202E12ab"), QStringLiteral("\\u{202E}12ab")},
        Typed{"an isolate closed early", QStringLiteral("\u2069ab"), QStringLiteral("\\u{2069}ab")},
        Typed{"a lone surrogate", QString(QChar(0xD800)) + "1", QStringLiteral("\\u{D800}1")},
        Typed{"a variation selector", QStringLiteral("7\uFE0F"), QStringLiteral("7\\u{FE0F}")},
        Typed{"a tag character beyond the BMP", QStringLiteral("7\U000E0041"), QStringLiteral("7\\u{E0041}")},
        Typed{"visible text as typed", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \U0001F600 \\u{0}"),
              QStringLiteral("\u05E9\u05DC\u05D5\u05DD \U0001F600 \\u{0}")}),
    support::RowName());
// clang-format on

TEST(DialogText, ShortensBetweenWholeEscapes) {
    // Eight characters long, which decides how many fit: 5 × 8 fills the 40 exactly, while 2 × 8
    // leaves 4 of the 20 unused, as a third escape would be cut.
    const QString nul = QStringLiteral("\\u{0000}");
    const Failure nuls = invalid(QString(200, QChar(0)));
    // 40 and 20 characters at most on either side: five escapes, and two.
    EXPECT_EQ(text(nuls), kOpen + nul.repeated(5) + QStringLiteral("\u2026") + nul.repeated(2) + kClose + "." + kTail);
    // The details have a wider limit: all 200 escapes, 1600 characters, appear whole. They also
    // carry neither the added stop nor the two closing sentences.
    EXPECT_EQ(details(nuls), kOpen + nul.repeated(200) + kClose);
}

// The parameter is one character as a reader sees it, though it takes several UTF-16 units: two
// for the emoji and the accented letter, four for the flag.
class DialogTextShorteningTest : public testing::TestWithParam<QString> {};

// A long text shows its first 40 and last 20 characters, whole.
TEST_P(DialogTextShorteningTest, CutsOnlyBetweenWholeCharacters) {
    const QString character = GetParam();
    QString typed;
    for (int i = 0; i < 200; ++i) typed += character;
    // Counted in such characters, not units: 40 flags are 160 units. A cut inside a pair of
    // regional indicators would show different flags in the tail.
    EXPECT_EQ(text(invalid(typed)), kOpen + character.repeated(40) + QStringLiteral("\u2026") + character.repeated(20) +
                                        kClose + "." + kTail);
    EXPECT_EQ(details(invalid(typed)), kOpen + typed + kClose);
}

INSTANTIATE_TEST_SUITE_P(Characters, DialogTextShorteningTest,
                         testing::Values(QStringLiteral("\U0001F600"), QStringLiteral("e\u0301"),
                                         QStringLiteral("\U0001F1F8\U0001F1F0")));

TEST(DialogText, ShortensALetterUnderEndlessAccentsBetweenCodePoints) {
    // The letter and its 100000 accents are a single character to the reader, so cutting only
    // between whole characters would leave the text almost at full length.
    const Failure accents = invalid("e" + QString(100000, QChar(0x301)) + QStringLiteral("\U0001F600"));
    const QString shown = text(accents);
    EXPECT_LT(shown.size(), 2000);
    // The cut falls behind an accent, and the emoji at the end is kept whole.
    EXPECT_TRUE(shown.contains(QStringLiteral("\u0301\u2026\U0001F600")));
    // Below the 100000 accents typed, so the details are shortened as well.
    EXPECT_LT(details(accents).size(), 70000);
}

TEST(DialogText, DetailsOfAMegabyteHoldItsEndsAndItsLength) {
    // 1 + 1000000 + 1 gives the 1000002 in the note. The differing end digits show that each part
    // comes from its own end.
    const QString typed = "1" + QString(1'000'000, u'2') + "3";
    // The length is that of the typed text, without the quotes and words around it.
    EXPECT_EQ(details(invalid(typed)), kOpen + typed.first(2000) + QStringLiteral("\u2026") + typed.last(2000) +
                                           kClose + "\n" + kLrm + "\n" + kLrm +
                                           "The text has 1000002 characters; only its first and last 2000 are shown.");
    // Not a conversion's message: shortened all the same.
    const QString shown = details(other(QString(10'000, u'x')));
    // The note speaks of the message here, not of the text, since there is no quoted text to
    // measure.
    EXPECT_TRUE(shown.startsWith(kLrm + QString(2000, u'x') + QStringLiteral("\u2026") + QString(2000, u'x') + "\n"));
    EXPECT_TRUE(
        shown.endsWith(QStringLiteral("The message has 10000 characters; only its first and last 2000 are shown.")));
}

}  // namespace
