// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// Writes the application icon as tervika-SIZE.png into the given folder, in
// each size given, for the icon theme.
//   write_icons FOLDER SIZE...
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

#include "window/app_icon.h"

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: write_icons FOLDER SIZE...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "write_icons: %s is no icon size (1 to 1024 pixels)\n", argv[i]);
            return 2;
        }
        const QString file = folder.filePath(QStringLiteral("tervika-%1.png").arg(size));
        if (!tervika::houseIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "write_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
