#include <QApplication>

#include "app_icon.h"
#include "build_space.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setWindowIcon(applicationIcon());

    TBuildSpace window;
    window.show();
    app.exec();
    // Closing the window and Cancel in the error dialog are both ordinary endings.
    return 0;
}
