// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// The program's window natively on Wayland, for wayland_test.sh:
//   wayland_build FLOORS WINDOWS EXPECTED.png
// Runs as the program does, with the same window, on Qt's Wayland platform
// only. It waits for the window to be exposed, checks its caption, types the
// counts into the edits and starts a construction through the window's
// handler, lets the real timer build it, and then compares the picture in
// the buffer the compositor shows with EXPECTED.png (the same counts rendered
// offscreen). Last it closes the window as the compositor's close button
// does and returns what the event loop returns.
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <cstdio>

#include "window_driver.h"

namespace {

using tervika::TBuildSpace;

constexpr int kWaitMs = 30'000;

int fail(const char* what) {
    std::fprintf(stderr, "wayland_build: %s\n", what);
    return 1;
}

// The picture as it stands now in the buffer the surface shows. The window's
// paint device is that shared memory buffer, the part inside the window
// decorations that Qt draws around it.
QImage shownPicture(TBuildSpace& window) {
    QPaintDevice* device = window.backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(device)->copy(8, 8, 600, 620).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FLOORS WINDOWS EXPECTED.png\n", argv[0]);
        return 2;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral(TERVIKA_APP_ID));
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1StringView("wayland")) return fail("not on Wayland");
    const QImage expected = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull()) return fail("cannot read the expected picture");

    support::WindowDriver driver;
    TBuildSpace& window = driver.window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, kWaitMs)) return fail("the window was never exposed");
    const QString caption = QStringLiteral("Zaverecna praca - TERVIKA");
    if (window.windowTitle() != caption || window.windowHandle()->title() != caption) {
        return fail("the window's caption is not \"Zaverecna praca - TERVIKA\"");
    }
    std::printf("exposed: %s\n", qPrintable(window.windowHandle()->title()));

    driver.floorEdit()->setText(QString::fromLocal8Bit(argv[1]));
    driver.windowEdit()->setText(QString::fromLocal8Bit(argv[2]));
    window.BuildClick();
    const QTimer* timer = driver.buildTimer();
    if (!QTest::qWaitFor([&] { return !timer->isActive(); }, kWaitMs)) return fail("the construction never ended");
    // The last tick's frame is painted when the event loop gets to it.
    if (!QTest::qWaitFor([&] { return shownPicture(window) == expected; }, 5000)) {
        const QImage shown = shownPicture(window);
        shown.save(QStringLiteral("wayland_build-shown.png"));
        return fail(shown.isNull() ? "the window's buffer cannot be read"
                                   : "the picture shown differs from the offscreen one (see wayland_build-shown.png)");
    }
    std::printf("built: the picture shown equals the offscreen one\n");
    std::fflush(stdout);

    // The compositor's close request arrives as QWindow::close().
    QTimer::singleShot(0, &window, [&window] { window.windowHandle()->close(); });
    return app.exec();
}
