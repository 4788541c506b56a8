// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window/imgout.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "window/qt_colour.h"

namespace tervika {

namespace {

// Coordinates far outside the picture are pulled in to this limit before Qt
// sees them, so that its fixed-point rasteriser never overflows. What a
// rectangle or polygon shows inside the picture stays as it is (the only
// ellipses, the sun's, always lie near it).
constexpr double kCoordinateLimit = 1 << 20;

double limited(std::int32_t v) { return std::clamp(static_cast<double>(v), -kCoordinateLimit, kCoordinateLimit); }

QRectF toRectF(Box box) {
    return QRectF(QPointF(limited(box.left), limited(box.top)), QPointF(limited(box.right), limited(box.bottom)));
}

bool withinLimit(Point p) {
    return std::abs(static_cast<double>(p.x)) <= kCoordinateLimit &&
           std::abs(static_cast<double>(p.y)) <= kCoordinateLimit;
}

}  // namespace

ImgOut::ImgOut(QWidget* parent) : QWidget(parent) {}

ImgOut::Session::Session(ImgOut& picture) : picture_(picture) {
    Q_ASSERT(picture_.session_ == nullptr);
    picture_.session_ = this;
}

ImgOut::Session::~Session() {
    picture_.session_ = nullptr;
    if (!dirty_.isEmpty()) picture_.update(dirty_);
}

template <typename Draw>
void ImgOut::paint(Draw&& draw) {
    if (image_.isNull()) {
        // One bitmap pixel for every pixel on screen; the painter then draws
        // in the widget's logical pixels, scaled by the ratio.
        const qreal ratio = devicePixelRatioF();
        image_ = QImage(size() * ratio, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::black);
        // From now on the bitmap covers the widget: nothing below needs painting.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QPainter own;
    Session* session = session_;
    QPainter& painter = session ? session->painter_ : own;
    if (!painter.isActive()) {
        painter.begin(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    const Pen& pen = this->pen();
    if (!session || session->pen_ != pen) {
        if (pen.style == PenStyle::Clear) {
            painter.setPen(Qt::NoPen);
        } else {
            painter.setPen(QPen(toQColor(pen.colour), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        if (session) session->pen_ = pen;
    }
    if (!session || session->brush_ != brush()) {
        painter.setBrush(toQColor(brush().colour));
        if (session) session->brush_ = brush();
    }
    draw(painter);
}

void ImgOut::markDirty(const QRectF& area, bool outlined) {
    const double grow = outlined && pen().style == PenStyle::Solid ? pen().width / 2.0 + 1 : 1;
    const QRect dirty = area.adjusted(-grow, -grow, grow, grow).toAlignedRect() & rect();
    if (dirty.isEmpty()) return;
    if (session_) {
        session_->dirty_ += dirty;
    } else {
        update(dirty);
    }
}

void ImgOut::fillRect(Point a, Point b) {
    const QRectF area = toRectF(Box::fromCorners(a, b));
    paint([&](QPainter& painter) { painter.fillRect(area, painter.brush()); });
    markDirty(area, false);
}

void ImgOut::rectangle(Point a, Point b) {
    const QRectF area = toRectF(Box::fromCorners(a, b));
    paint([&](QPainter& painter) { painter.drawRect(area); });
    markDirty(area, true);
}

void ImgOut::ellipse(Point a, Point b) {
    const QRectF area = toRectF(Box::fromCorners(a, b));
    paint([&](QPainter& painter) { painter.drawEllipse(area); });
    markDirty(area, true);
}

void ImgOut::polygon(std::span<const Point> points) {
    QPolygonF shape;
    shape.reserve(static_cast<qsizetype>(points.size()));
    bool inRange = true;
    for (const Point p : points) {
        shape << QPointF(p.x, p.y);
        inRange = inRange && withinLimit(p);
    }
    if (!inRange) {
        // Cut away what lies beyond the limit; the cut edges lie far outside
        // the picture, so what shows is unchanged.
        const QRectF bounds(QPointF(-kCoordinateLimit, -kCoordinateLimit), QPointF(kCoordinateLimit, kCoordinateLimit));
        shape = shape.intersected(QPolygonF(bounds));
    }
    paint([&](QPainter& painter) { painter.drawPolygon(shape, Qt::WindingFill); });
    markDirty(shape.boundingRect(), true);
}

void ImgOut::paintEvent(QPaintEvent* event) {
    if (image_.isNull()) return;
    QPainter painter(this);
    // The source in bitmap pixels, the target in logical ones. Rectangle by
    // rectangle: one copy of the region's bounding rectangle, clipped to a
    // region of many rectangles (the sun's rays), costs ten times as much.
    const qreal ratio = image_.devicePixelRatio();
    for (const QRect& rect : event->region()) {
        const QRectF area(rect);
        painter.drawImage(area, image_, QRectF(area.topLeft() * ratio, area.size() * ratio));
    }
}

}  // namespace tervika
