// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "app_icon.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

QImage houseIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 256 x 256 grid.
    painter.scale(size / 256.0, size / 256.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x53, 0xBE, 0xFF));  // sky
    painter.drawRoundedRect(QRectF(4, 4, 248, 248), 28, 28);
    painter.setBrush(Qt::yellow);  // sun
    painter.drawEllipse(QPointF(44, 44), 20, 20);

    painter.setPen(QPen(Qt::black, 8));
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));  // wall
    painter.drawRect(60, 120, 136, 112);
    painter.setBrush(Qt::red);  // roof
    painter.drawPolygon(QPolygon({QPoint(36, 124), QPoint(220, 124), QPoint(128, 36)}));

    painter.setPen(QPen(QColor(0x80, 0x80, 0x00), 6));  // windows
    painter.setBrush(Qt::blue);
    painter.drawRect(84, 150, 36, 50);
    painter.drawRect(136, 150, 36, 50);
    return image;
}

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : kWindowIconSizes) icon.addPixmap(QPixmap::fromImage(houseIcon(size)));
    return icon;
}

namespace {

// Waits until the window is first on screen, then adds the large sizes once
// the event loop has finished showing it (the window paints its exposed area
// while it handles the expose event itself), and goes.
class LargeIconSizes final : public QObject {
public:
    explicit LargeIconSizes(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The native window exists from the first show on: watch it.
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != nullptr) {
            window_.removeEventFilter(this);
            window_.windowHandle()->installEventFilter(this);
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed()) {
            window_.windowHandle()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QIcon icon = window_.windowIcon();
                for (const int size : kLateWindowIconSizes) icon.addPixmap(QPixmap::fromImage(houseIcon(size)));
                window_.setWindowIcon(icon);
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

}  // namespace

void addLargeIconSizesOncePainted(QWidget& window) { new LargeIconSizes(window); }
