// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

namespace bench {

// Adds up the area of the paint events a widget receives.
class PaintedArea final : public QObject {
public:
    explicit PaintedArea(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

    long long pixels() const { return pixels_; }
    void reset() { pixels_ = 0; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                pixels_ += static_cast<long long>(r.width()) * r.height();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    long long pixels_ = 0;
};

}  // namespace bench
