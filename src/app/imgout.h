#pragma once

#include <QImage>
#include <QWidget>

#include "core/canvas.h"

class QPainter;

// The picture. It owns the bitmap that the construction paints on; the bitmap
// is made, sized to the widget, at the first drawing and then kept. Until
// then the widget paints nothing and the window's colour shows through.
// Each drawing marks only the region it touched for repainting.
class ImgOut final : public QWidget, public tervika::Canvas {
public:
    explicit ImgOut(QWidget* parent);

    std::int32_t pictureWidth() const override { return width(); }
    std::int32_t pictureHeight() const override { return height(); }

    void fillRect(tervika::Point a, tervika::Point b) override;
    void rectangle(tervika::Point a, tervika::Point b) override;
    void polygon(std::span<const tervika::Point> points) override;
    void ellipse(tervika::Point a, tervika::Point b) override;

    // Null until the first drawing. Made at the widget's device pixel ratio:
    // at a ratio of 2 it holds twice the pixels each way.
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Prepares a painter on the bitmap with the current pen and brush.
    void beginPainting(QPainter& painter);
    // Schedules a repaint of `area` (picture coordinates) grown by the pen.
    void markDirty(const QRectF& area, bool outlined);

    QImage image_;
};
