#include <QApplication>

#include <optional>

#include "build_space.h"
#include "caret_rest.h"
#include "display_check.h"

int main(int argc, char* argv[]) {
    // Ties the window to its menu entry, and so to the theme's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TERVIKA_APP_ID));
    // Watches only while the application object connects to the display.
    std::optional<DisplayCheck> displayCheck(std::in_place);
    QApplication app(argc, argv);
    displayCheck.reset();
    // Ten seconds without input, and the text cursor stops blinking.
    CaretRest caretRest;

    TBuildSpace window;
    // The window's own icon: its images are painted once, not twice.
    app.setWindowIcon(window.windowIcon());
    window.show();
    app.exec();
    // Closing the window and Cancel in the error dialog are both ordinary endings.
    return 0;
}
