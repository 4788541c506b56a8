// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "system/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace tervika {

namespace {

// Waits for the window's first exposure, then queues the work, which so runs
// once the event loop has finished showing the window (the window paints its
// exposed area while it handles the expose event itself), and goes.
class FirstFrame final : public QObject {
public:
    FirstFrame(QWidget& window, std::function<void()> work)
        : QObject(&window), window_(window), work_(std::move(work)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The native window exists from the first show on: watch it.
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != nullptr) {
            window_.removeEventFilter(this);
            window_.windowHandle()->installEventFilter(this);
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed()) {
            window_.windowHandle()->removeEventFilter(this);
            QTimer::singleShot(0, &window_, std::move(work_));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    std::function<void()> work_;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> work) { new FirstFrame(window, std::move(work)); }

}  // namespace tervika
