// Writes the application icon as tervika-SIZE.png, in every size, into the
// given folder, for the icon theme.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

#include "app_icon.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_icons FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    for (const int size : kIconSizes) {
        const QString file = folder.filePath(QStringLiteral("tervika-%1.png").arg(size));
        if (!houseIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "write_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
