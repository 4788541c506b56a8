#include <QApplication>
#include <QIcon>

#include "build_space.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/tervika-%1.png").arg(size), QSize(size, size));
    }
    app.setWindowIcon(icon);

    TBuildSpace window;
    window.show();
    app.exec();
    // Closing the window and Cancel in the error dialog are both ordinary endings.
    return 0;
}
