#include "app_icon.h"

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/tervika-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
