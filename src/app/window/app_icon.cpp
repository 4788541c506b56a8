// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window/app_icon.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QWidget>

#include <array>

#include "system/first_frame.h"
#include "window/qt_colour.h"

namespace tervika {

// The scene's own colours.
using namespace colours;

namespace {

// Every size of the icon theme (set by the build), and the largest a title bar shows.
constexpr std::array kIconSizes{TERVIKA_ICON_SIZES};
constexpr int kLargestTitleBarIcon = 32;

}  // namespace

QImage houseIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 256 x 256 grid.
    painter.scale(size / 256.0, size / 256.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(kSky));  // the sky
    painter.drawRoundedRect(QRectF(4, 4, 248, 248), 28, 28);
    painter.setBrush(toQColor(kYellow));  // the sun
    painter.drawEllipse(QPointF(44, 44), 20, 20);

    painter.setPen(QPen(toQColor(kBlack), 8));
    painter.setBrush(toQColor(kSilver));  // the walls
    painter.drawRect(60, 120, 136, 112);
    painter.setBrush(toQColor(kRed));  // the roof
    painter.drawPolygon(QPolygon({QPoint(36, 124), QPoint(220, 124), QPoint(128, 36)}));

    painter.setPen(QPen(toQColor(kOlive), 6));  // the windows
    painter.setBrush(toQColor(kBlue));
    painter.drawRect(84, 150, 36, 50);
    painter.drawRect(136, 150, 36, 50);
    return image;
}

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        if (size <= kLargestTitleBarIcon) icon.addPixmap(QPixmap::fromImage(houseIcon(size)));
    }
    return icon;
}

namespace {

// Sets the window's icon as it is first shown, before it is mapped: its
// native window exists by then, so the images go to the display once. An
// icon set before that goes twice, as Qt makes the native window and again
// as the widget hands it over.
class IconOnShow final : public QObject {
public:
    explicit IconOnShow(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            const QIcon icon = applicationIcon();
            window_.setWindowIcon(icon);
            // Also for the windows that have no icon of their own.
            if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(icon);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

}  // namespace

void giveWindowIcon(QWidget& window) {
    new IconOnShow(window);
    afterFirstFrame(window, [&window] {
        const QIcon early = window.windowIcon();
        QIcon icon = early;
        for (const int size : kIconSizes) {
            if (size > kLargestTitleBarIcon) icon.addPixmap(QPixmap::fromImage(houseIcon(size)));
        }
        window.setWindowIcon(icon);
        // The application's icon, where it is the window's, grows with it.
        if (QGuiApplication::windowIcon().cacheKey() == early.cacheKey()) QGuiApplication::setWindowIcon(icon);
    });
}

}  // namespace tervika
