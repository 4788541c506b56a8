// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "system/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/row_name.h"

namespace {

using tervika::answerCommandLine;

// Holds what answerCommandLine gives for a list of arguments against a table: no answer when the
// program is to run, else an exit status with the texts for standard output and standard error.
// One parameterised test goes through the rows. Since a row compares standard output only by its
// beginning, a separate test sets the two help texts against each other.
struct Arguments {
    const char* name;
    QStringList given;          // after the program's name
    std::optional<int> status;  // none: the program runs
    QString out;                // how standard output begins
    QString err;                // standard error, whole
};

class CommandLineTest : public testing::TestWithParam<Arguments> {};

TEST_P(CommandLineTest, AnswersOrLetsTheProgramRun) {
    const Arguments& a = GetParam();
    const auto answer = answerCommandLine(QStringList{QStringLiteral("tervika")} + a.given);
    // Has to stop the test on a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(answer.has_value(), a.status.has_value());
    if (!answer) return;
    EXPECT_EQ(answer->status, *a.status);
    EXPECT_TRUE(answer->out.startsWith(a.out)) << answer->out.toStdString();
    // Every text starts with the empty text, so the check above would pass whatever was printed. A
    // row such as --bogus, which expects nothing on standard output, needs this one.
    if (a.out.isEmpty()) {
        EXPECT_TRUE(answer->out.isEmpty()) << answer->out.toStdString();
    }
    EXPECT_EQ(answer->err, a.err);
}

// Only the first line of the help, which is why the table compares by prefix.
const QString kUsage = QStringLiteral("Usage: tervika [options]\n");
// TERVIKA_VERSION has to be a string literal, as it is joined with its neighbours at compile time.
const QString kVersion = QStringLiteral("tervika " TERVIKA_VERSION "\n");

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        Arguments{"none", {}, std::nullopt, {}, {}},
        Arguments{"--help", {"--help"}, 0, kUsage, {}},
        Arguments{"-h", {"-h"}, 0, kUsage, {}},
        Arguments{"-?", {"-?"}, 0, kUsage, {}},
        Arguments{"--help-all", {"--help-all"}, 0, kUsage, {}},
        Arguments{"--version", {"--version"}, 0, kVersion, {}},
        Arguments{"-v", {"-v"}, 0, kVersion, {}},
        Arguments{"Qt's -platform", {"-platform", "xcb"}, std::nullopt, {}, {}},
        Arguments{"Qt's --platform=", {"--platform=offscreen"}, std::nullopt, {}, {}},
        Arguments{"Qt's style, geometry and direction",
                  {"-style", "fusion", "-qwindowgeometry", "720x640+0+0", "-reverse"}, std::nullopt, {}, {}},
        Arguments{"an unknown option", {"--bogus"}, 2, {},
                  "tervika: Unknown option 'bogus'. Try 'tervika --help'.\n"},
        Arguments{"short options run together", {"-hv"}, 2, {},
                  "tervika: Unknown option 'hv'. Try 'tervika --help'.\n"},
        Arguments{"a Qt option without its value", {"-platform"}, 2, {},
                  "tervika: Missing value after '-platform'. Try 'tervika --help'.\n"},
        Arguments{"an argument", {"plans.txt"}, 2, {},
                  "tervika: Unexpected argument 'plans.txt'. Try 'tervika --help'.\n"}),
    support::RowName());
// clang-format on

TEST(CommandLine, HelpAllListsQtsOptionsTooAndHelpDoesNot) {
    const QString all = answerCommandLine({QStringLiteral("tervika"), QStringLiteral("--help-all")})->out;
    const QString help = answerCommandLine({QStringLiteral("tervika"), QStringLiteral("--help")})->out;
    // The short help is a prefix of the long one, so what --help-all adds comes after it.
    EXPECT_TRUE(all.startsWith(help));
    // The leading space lets an option match only where its dash follows a space, not inside a
    // longer word.
    for (const char* option : {" -platformtheme", " -stylesheet", " -widgetcount"}) {
        EXPECT_TRUE(all.contains(QLatin1StringView(option))) << option;
        EXPECT_FALSE(help.contains(QLatin1StringView(option))) << option;
    }
}

}  // namespace
