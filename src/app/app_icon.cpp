// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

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
