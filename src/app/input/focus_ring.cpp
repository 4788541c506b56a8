// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "input/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace tervika {

FocusRing::FocusRing(QWidget& area) : QObject(&area), area_(area) {
    area.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

QRect FocusRing::around(const QWidget& control) {
    const int out = kGap + kWidth;
    return control.geometry().adjusted(-out, -out, out, out);
}

void FocusRing::follow(QWidget* focused) {
    // Only the area's own controls; focus elsewhere (the error dialog) takes the ring away.
    QWidget* control = focused != nullptr && focused->parentWidget() == &area_ ? focused : nullptr;
    if (control == ringed_) return;
    if (ringed_) area_.update(around(*ringed_));
    ringed_ = control;
    if (ringed_) area_.update(around(*ringed_));
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    // The area paints nothing of its own: the ring goes under its controls,
    // and lies outside them.
    if (watched == &area_ && event->type() == QEvent::Paint && ringed_ && ringed_->isVisible()) {
        QPainter painter(&area_);
        const QRect ring = around(*ringed_);
        const QRect inner = ring.adjusted(kWidth, kWidth, -kWidth, -kWidth);
        painter.setClipRegion(QRegion(ring).subtracted(QRegion(inner)));
        painter.fillRect(ring, Qt::black);
    }
    return false;
}

}  // namespace tervika
