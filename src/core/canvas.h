// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "colour.h"

namespace tervika {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// A box given by two opposite corners, in either order, put into order:
// left <= right, top <= bottom.
struct Box {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    static constexpr Box fromCorners(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
};

enum class PenStyle { Solid, Clear };

struct Pen {
    Colour colour = colours::kBlack;
    std::int32_t width = 1;
    PenStyle style = PenStyle::Solid;
    friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Colour colour = colours::kBlack;
    friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

// A drawing surface with one current pen and one current brush. Both persist
// from one drawing operation to the next until something changes them; a
// painter sets what it needs and draws with whatever the rest hold.
//
// Figures outline with the pen, centred on their edges, and fill with the
// brush. Boxes and rectangles come as two opposite corners in either order.
class Canvas {
public:
    virtual ~Canvas() = default;

    void setPenColour(Colour colour) { pen_.colour = colour; }
    void setPenWidth(std::int32_t width) { pen_.width = width; }
    void setPenStyle(PenStyle style) { pen_.style = style; }
    void setBrushColour(Colour colour) { brush_.colour = colour; }
    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }

    virtual std::int32_t pictureWidth() const = 0;
    virtual std::int32_t pictureHeight() const = 0;

    // Fills with the brush only, no outline.
    virtual void fillRect(Point a, Point b) = 0;
    virtual void rectangle(Point a, Point b) = 0;
    // Closed, filled by the non-zero winding rule.
    virtual void polygon(std::span<const Point> points) = 0;
    // The ellipse inscribed in the box.
    virtual void ellipse(Point a, Point b) = 0;

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;

private:
    Pen pen_;
    Brush brush_;
};

}  // namespace tervika
