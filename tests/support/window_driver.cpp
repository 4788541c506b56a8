// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window_driver.h"

#include <QCoreApplication>
#include <QWindow>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>

namespace support {

QObject* WindowDriver::found(QObject* object, const char* name) {
    if (object == nullptr) {
        std::fprintf(stderr, "the main window has no control %s\n", name);
        std::abort();
    }
    return object;
}

bool WindowDriver::show() {
    window.show();
    window.activateWindow();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const bool active = QTest::qWaitForWindowActive(&window);
    QCoreApplication::processEvents();
    return active;
}

void WindowDriver::typeKeys(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

void WindowDriver::type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    typeKeys(edit, text);
}

void WindowDriver::setCounts(int floors, int windows) {
    type(floorEdit(), QString::number(floors));
    type(windowEdit(), QString::number(windows));
}

void WindowDriver::clickBuild() { QTest::mouseClick(buildButton(), Qt::LeftButton); }

void WindowDriver::ticks(int count) {
    for (int i = 0; i < count; ++i) window.BuildTimerTimer();
}

void WindowDriver::repaintNow() {
    // All posted events, as the event loop sends them: sending only the
    // update requests would leave the others' places in Qt's queue, which is
    // tidied only when everything is sent, and every later send would scan a
    // longer and longer queue.
    QCoreApplication::sendPostedEvents();
}

}  // namespace support
