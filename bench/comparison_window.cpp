// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// The windows the program's start-up is compared with, each with nothing
// behind it:
//   comparison_window controls   the main window's stock controls
//   comparison_window empty      an empty window of the same size
#include <QApplication>
#include <QWidget>

#include <cstring>

#include "stock_controls.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zaverecna praca - TERVIKA"));
    window.resize(720, 640);
    if (argc > 1 && std::strcmp(argv[1], "controls") == 0) bench::addStockControls(window);
    window.show();
    return app.exec();
}
