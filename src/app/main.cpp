// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

#include "input/caret_rest.h"
#include "system/command_line.h"
#include "system/display_check.h"
#include "system/first_frame.h"
#include "system/session_endings.h"
#include "system/window_system.h"
#include "window/accessible_roles.h"
#include "window/build_space.h"

int main(int argc, char* argv[]) {
    // --help and --version answer and end, as an argument the program does
    // not know does, before anything reaches for the display; Qt's own
    // options go on to the application object.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<tervika::CommandLineAnswer> answer = tervika::answerCommandLine(arguments)) {
        std::fputs(answer->out.toLocal8Bit().constData(), stdout);
        std::fputs(answer->err.toLocal8Bit().constData(), stderr);
        return answer->status;
    }
    // The error dialog's caption. Qt would take the program file's name,
    // which a web page does not have.
    QCoreApplication::setApplicationName(QStringLiteral("tervika"));
    // Ties the window to its menu entry, and so to the theme's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TERVIKA_APP_ID));
    // Watches while the application object connects to the display, and
    // until the window is on screen.
    tervika::DisplayCheck displayCheck;
    QApplication app(argc, argv);
    // A session ending, Ctrl+C and a closed terminal end it as closing the window does.
    const tervika::SessionEndings sessionEndings;
    // Ten seconds without input, and the text cursor stops blinking; from
    // the first frame on, so that its look at every event costs the start
    // nothing.
    std::optional<tervika::CaretRest> caretRest;

    QAccessible::installFactory(&tervika::accessibleRoles);
    tervika::TBuildSpace window;
    displayCheck.endOnceShown(window);
    tervika::afterFirstFrame(window, [&caretRest] { caretRest.emplace(); });
    window.show();
    // Even beside a window manager that is still starting.
    tervika::askAgainUntilShown(window);
    tervika::showWindowTitle(window);
    app.exec();
    // Closing the window and Cancel in the error dialog are both ordinary endings.
    return 0;
}
