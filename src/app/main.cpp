// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QApplication>

#include <optional>

#include "accessible_roles.h"
#include "build_space.h"
#include "caret_rest.h"
#include "display_check.h"
#include "first_frame.h"
#include "session_endings.h"

int main(int argc, char* argv[]) {
    // Ties the window to its menu entry, and so to the theme's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TERVIKA_APP_ID));
    // Watches while the application object connects to the display, and
    // until the window is on screen.
    DisplayCheck displayCheck;
    QApplication app(argc, argv);
    // A session ending, Ctrl+C and a closed terminal end it as closing the window does.
    const SessionEndings sessionEndings;
    // Ten seconds without input, and the text cursor stops blinking; from
    // the first frame on, so that its look at every event costs the start
    // nothing.
    std::optional<CaretRest> caretRest;

    QAccessible::installFactory(&accessibleRoles);
    TBuildSpace window;
    displayCheck.endOnceShown(window);
    afterFirstFrame(window, [&caretRest] { caretRest.emplace(); });
    window.show();
    app.exec();
    // Closing the window and Cancel in the error dialog are both ordinary endings.
    return 0;
}
