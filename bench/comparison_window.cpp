// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// The windows the program's start-up is compared with, each with nothing
// behind it:
//   comparison_window controls   the main window's form with its stock controls
//   comparison_window empty      an empty window of the same size
#include <QApplication>
#include <QWidget>

#include <cstring>
#include <memory>

#include "stock_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (argc > 1 && std::strcmp(argv[1], "controls") == 0) {
        window = std::make_unique<bench::StockWindow>();
    } else {
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Zaverecna praca - TERVIKA"));
        window->resize(720, 640);
    }
    window->show();
    return app.exec();
}
