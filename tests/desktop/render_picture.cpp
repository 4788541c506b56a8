// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QApplication>

#include <cstdio>

#include "window_driver.h"

// Renders the finished building for the counts given, offscreen, and saves
// the picture as PNG:
//   render_picture FLOORS WINDOWS OUT.png
// The counts are typed into the edits as given; the construction then runs
// tick by tick to its end, without waiting for the timer.
int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FLOORS WINDOWS OUT.png\n", argv[0]);
        return 2;
    }
    // The picture is painted into its bitmap, which needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    support::WindowDriver driver;
    driver.type(driver.floorEdit(), QString::fromLocal8Bit(argv[1]));
    driver.type(driver.windowEdit(), QString::fromLocal8Bit(argv[2]));
    driver.window.BuildClick();

    constexpr int kMostTicks = 10000;
    int ticks = 0;
    for (; driver.buildTimer()->isActive() && ticks < kMostTicks; ++ticks) driver.ticks(1);
    if (driver.buildTimer()->isActive()) {
        std::fprintf(stderr, "render_picture: no end after %d ticks\n", kMostTicks);
        return 1;
    }

    const QImage& picture = driver.picture()->image();
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "render_picture: cannot save %s\n", argv[3]);
        return 1;
    }
    return 0;
}
