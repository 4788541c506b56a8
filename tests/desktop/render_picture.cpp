// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

#include "build_space.h"
#include "imgout.h"

// Renders the finished building for the counts given, offscreen, and saves
// the picture as PNG:
//   render_picture FLOORS WINDOWS OUT.png
// The counts go into the edits as typed; the construction then runs tick by
// tick to its end, without waiting for the timer.
int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FLOORS WINDOWS OUT.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    TBuildSpace window;
    window.findChild<QLineEdit*>(QStringLiteral("PoschodiaEdit"))->setText(QString::fromLocal8Bit(argv[1]));
    window.findChild<QLineEdit*>(QStringLiteral("OknaEdit"))->setText(QString::fromLocal8Bit(argv[2]));
    window.BuildClick();

    const auto* timer = window.findChild<QTimer*>(QStringLiteral("BuildTimer"));
    constexpr int kMostTicks = 10000;
    int ticks = 0;
    for (; timer->isActive() && ticks < kMostTicks; ++ticks) window.BuildTimerTimer();
    if (timer->isActive()) {
        std::fprintf(stderr, "render_picture: no end after %d ticks\n", kMostTicks);
        return 1;
    }

    const QImage& picture = window.findChild<ImgOut*>(QStringLiteral("imgout"))->image();
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "render_picture: cannot save %s\n", argv[3]);
        return 1;
    }
    return 0;
}
