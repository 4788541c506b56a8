// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace support {

// Records the paint events a widget receives: the region they covered, and
// their area added up (a pixel painted twice counts twice).
class PaintRecorder final : public QObject {
    Q_OBJECT

public:
    explicit PaintRecorder(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

    const QRegion& region() const { return region_; }
    long long pixels() const { return pixels_; }
    void reset() {
        region_ = QRegion();
        pixels_ = 0;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRegion& painted = static_cast<QPaintEvent*>(event)->region();
            region_ += painted;
            for (const QRect& r : painted) pixels_ += static_cast<long long>(r.width()) * r.height();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QRegion region_;
    long long pixels_ = 0;
};

}  // namespace support
