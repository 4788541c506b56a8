// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/window_system.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <emscripten/val.h>

namespace tervika {

// In a web page the window fills the page's canvas: there is no window
// manager, no frame and no title bar, and nothing ends the program unasked.
bool announcesExit(QStringView) { return false; }

bool disprovedGuess(QStringView, const QStringList&) { return false; }

struct ConnectionWatch::Watch {};

ConnectionWatch::ConnectionWatch(std::function<void(const QString&)>) {}

ConnectionWatch::~ConnectionWatch() = default;

QString ConnectionWatch::brokenNow() const { return {}; }

bool compositorPlacesWindows() { return false; }

void watchFraming(QWidget&, std::function<void()>) {}

void askAgainUntilShown(QWidget&) {}

void placeDialog(QWidget& dialog) {
    const QWidget* owner = dialog.parentWidget();
    if (owner == nullptr) return;
    owner = owner->window();
    // Its client area, whose size the dialog has once shown, over the window's.
    QRect placed(QPoint(0, 0), dialog.size());
    placed.moveCenter(QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()).center());
    dialog.setGeometry(placed);
}

void showWindowTitle(QWidget& window) {
    const auto setTitle = [](const QString& title) {
        emscripten::val::global("document").set("title", title.toStdString());
    };
    setTitle(window.windowTitle());
    QObject::connect(&window, &QWidget::windowTitleChanged, &window, setTitle);
}

}  // namespace tervika
