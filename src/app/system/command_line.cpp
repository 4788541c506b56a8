// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace tervika {

namespace {

// Qt's own options, which QGuiApplication and QApplication read from the
// same arguments: those that take a value, then those that do not.
// clang-format off
constexpr std::array kQtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session", "display", "geometry", "title", "icon", "name", "visual", "style", "stylesheet", "qmljsdebugger",
    "dialogs", "fontengine"};
// clang-format on
constexpr std::array kQtFlags{"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};

// The leading space joins it to the error before it, and the newline ends that one line.
const QString kTryHelp = QStringLiteral(" Try 'tervika --help'.\n");

// `names` as options, -name, in lines of at most 80 characters after `title`.
template <typename Names>
QString listed(const char* title, const Names& names) {
    QString text = QString::fromLatin1(title);
    QString line;
    for (const char* name : names) {
        const QString option = QStringLiteral(" -") + QLatin1StringView(name);
        // Counted without the extra space that starts each line: after 70 characters an option of
        // 8, its space and dash included, still fits, at 79 in all; one of 9 starts a new line.
        if (line.size() + option.size() > 78) {
            text += QStringLiteral("\n ") + line;
            line.clear();
        }
        line += option;
    }
    // The loop writes a line out only when the next option overflows it, so the last one is still
    // pending here.
    return text + QStringLiteral("\n ") + line + u'\n';
}

QString help(bool withQtOptions) {
    QString text = QStringLiteral(
        "Usage: tervika [options]\n"
        "Animates the construction of a building: set the number of floors and of\n"
        "windows per floor, press Postav!, and watch it go up.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Shows this help and ends; --help-all also lists Qt's options.\n"
        "  -v, --version  Shows the version and ends.\n"
        "\n"
        "Qt's own options, such as -platform NAME, -style NAME or\n"
        "-qwindowgeometry WIDTHxHEIGHT+X+Y, are passed on to Qt.\n");
    if (withQtOptions) {
        text += listed("\nQt's options that take a value:", kQtOptionsWithValue);
        text += listed("Qt's options that take none:", kQtFlags);
    }
    return text;
}

}  // namespace

// Parse errors come first, then help, version and stray arguments: --help beside an unknown option
// still ends with status 2, and --help beside --version shows the help.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform as Qt writes it, one dash and a whole word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption helpAllOption(QStringLiteral("help-all"));
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({helpOption, helpAllOption, versionOption});
    // Declared so that the parser accepts them and takes the next argument as their value: in
    // "-platform xcb", xcb then does not count as a positional argument. Nothing below looks the
    // values up.
    for (const char* name : kQtOptionsWithValue) {
        // The value name must not be empty: it is what makes the parser demand a value, so that a
        // bare -platform at the end is an error.
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    }
    for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // parse only reports a failure, where process would print it and end the program itself.
    if (!parser.parse(arguments)) return CommandLineAnswer{2, {}, "tervika: " + parser.errorText() + kTryHelp};
    if (parser.isSet(helpOption) || parser.isSet(helpAllOption)) {
        return CommandLineAnswer{0, help(parser.isSet(helpAllOption)), {}};
    }
    if (parser.isSet(versionOption)) return CommandLineAnswer{0, QStringLiteral("tervika " TERVIKA_VERSION "\n"), {}};
    // The parser takes positional arguments without complaint, so they are refused here; the
    // message names the first.
    if (!parser.positionalArguments().isEmpty()) {
        return CommandLineAnswer{
            2,
            {},
            QStringLiteral("tervika: Unexpected argument '%1'.").arg(parser.positionalArguments().first()) + kTryHelp};
    }
    return std::nullopt;
}

}  // namespace tervika
