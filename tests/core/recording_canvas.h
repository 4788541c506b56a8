// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "core/canvas.h"

namespace support {

// A canvas that remembers every figure with the pen and brush it was drawn with.
class RecordingCanvas final : public tervika::Canvas {
public:
    enum class Kind { FillRect, Rectangle, Polygon, Ellipse };

    struct Figure {
        Kind kind;
        std::vector<tervika::Point> points;  // corners or vertices, in the order given
        tervika::Pen pen;
        tervika::Colour brush;
    };

    std::int32_t pictureWidth() const override { return 600; }
    std::int32_t pictureHeight() const override { return 620; }

    void fillRect(tervika::Point a, tervika::Point b) override { record(Kind::FillRect, {a, b}); }
    void rectangle(tervika::Point a, tervika::Point b) override { record(Kind::Rectangle, {a, b}); }
    void polygon(std::span<const tervika::Point> points) override {
        record(Kind::Polygon, {points.begin(), points.end()});
    }
    void ellipse(tervika::Point a, tervika::Point b) override { record(Kind::Ellipse, {a, b}); }

    std::vector<Figure> figures;

private:
    void record(Kind kind, std::vector<tervika::Point> points) {
        figures.push_back({kind, std::move(points), pen(), brush().colour});
    }
};

}  // namespace support

// How GoogleTest prints the core's points and colours, found beside them.
namespace tervika {
inline std::ostream& operator<<(std::ostream& out, Point p) { return out << '(' << p.x << ", " << p.y << ')'; }
inline std::ostream& operator<<(std::ostream& out, Colour c) {
    return out << "rgb(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ')';
}
}  // namespace tervika
