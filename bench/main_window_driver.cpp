// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "main_window_driver.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

#include "imgout.h"

namespace bench {

template <typename T>
T& MainWindowDriver::control(const char* name) {
    T* found = window_.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

MainWindowDriver::MainWindowDriver() {
    window_.show();
    window_.activateWindow();
    while (window_.windowHandle() == nullptr || !window_.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
}

QTimer& MainWindowDriver::buildTimer() {
    return control<QTimer>("BuildTimer");
}

ImgOut& MainWindowDriver::picture() {
    return control<ImgOut>("imgout");
}

void MainWindowDriver::setCounts(int floors, int windows) {
    control<QLineEdit>("PoschodiaEdit").setText(QString::number(floors));
    control<QLineEdit>("OknaEdit").setText(QString::number(windows));
}

void MainWindowDriver::clickBuild() {
    control<QPushButton>("Build").click();
}

void MainWindowDriver::repaintNow() {
    // All posted events, as the event loop sends them: sending only the
    // update requests would leave the others' places in Qt's queue, which is
    // tidied only when everything is sent, and every later send would scan a
    // longer and longer queue.
    QCoreApplication::sendPostedEvents();
}

}  // namespace bench
