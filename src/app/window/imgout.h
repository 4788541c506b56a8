// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <optional>

#include "core/canvas.h"

namespace tervika {

// The picture. It owns the bitmap that the construction paints on; the bitmap
// is made, sized to the widget, at the first drawing and then kept. Until
// then the widget paints nothing and the window's colour shows through.
// Each drawing marks only the region it touched for repainting.
class ImgOut final : public QWidget, public Canvas {
    Q_OBJECT

public:
    // While a session lives, the picture's drawings share one painter instead
    // of opening one each, and ask for one repaint when it ends. It pays on
    // the tick of the sun finale, fourteen figures: tick_bench's "the sun
    // finale" row is the figure it buys (ticks of one figure cost the same
    // either way). It must end before the event loop runs again.
    class Session {
    public:
        explicit Session(ImgOut& picture);
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

    private:
        friend class ImgOut;
        ImgOut& picture_;
        QPainter painter_;  // begun at the session's first drawing
        // What painter_ holds, so that an unchanged pen or brush is not set anew.
        std::optional<Pen> pen_;
        std::optional<Brush> brush_;
        QRegion dirty_;  // repainted once, when the session ends
    };

    explicit ImgOut(QWidget* parent);

    std::int32_t pictureWidth() const override { return width(); }
    std::int32_t pictureHeight() const override { return height(); }

    void fillRect(Point a, Point b) override;
    void rectangle(Point a, Point b) override;
    void polygon(std::span<const Point> points) override;
    void ellipse(Point a, Point b) override;

    // Null until the first drawing. Made at the widget's device pixel ratio:
    // at a ratio of 2 it holds twice the pixels each way.
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Runs `draw` with a painter on the bitmap that holds the current pen and
    // brush: the session's, or one of its own.
    template <typename Draw>
    void paint(Draw&& draw);
    // Schedules a repaint of `area` (picture coordinates) grown by the pen.
    void markDirty(const QRectF& area, bool outlined);

    QImage image_;
    Session* session_ = nullptr;
};

}  // namespace tervika
