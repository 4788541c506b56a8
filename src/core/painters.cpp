// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "painters.h"

#include <array>

#include "wrap.h"

namespace tervika {

using wrap::add;
using wrap::mul;
using wrap::sub;

void POSCHODIE(Canvas& canvas, const Scene& scene, std::int32_t VYSKA, std::int32_t SIRKA) {
    const std::int32_t H = canvas.pictureHeight();
    const std::int32_t X1 = scene.leftWall(SIRKA, canvas.pictureWidth());
    const std::int32_t X2 = add(X1, scene.bodyWidth(SIRKA));
    const std::int32_t Y1 = add(sub(H, mul(scene.POSHEIGHT, sub(VYSKA, 1))), 10);  // lower edge
    const std::int32_t Y2 = add(sub(H, mul(scene.POSHEIGHT, VYSKA)), 10);          // upper edge
    canvas.setBrushColour(colours::kSilver);
    canvas.rectangle({X1, Y1}, {X2, Y2});
}

void STRECHA(Canvas& canvas, const Scene& scene, std::int32_t VYSKA, std::int32_t SIRKA) {
    const std::int32_t X1 = sub(scene.leftWall(SIRKA, canvas.pictureWidth()), scene.STRECHAOVERLAP);
    const std::int32_t X2 = add(add(scene.bodyWidth(SIRKA), X1), mul(2, scene.STRECHAOVERLAP));
    const std::int32_t Y1 = add(sub(canvas.pictureHeight(), mul(scene.POSHEIGHT, VYSKA)), 10);
    const std::int32_t Y2 = sub(Y1, scene.STRECHAHEIGHT);
    const std::int32_t X3 = add(wrap::div(sub(X2, X1), 2), X1);
    const std::array<Point, 3> COORD{{{X1, Y1}, {X2, Y1}, {X3, Y2}}};
    canvas.setBrushColour(colours::kRed);
    canvas.polygon(COORD);
}

void OKNO(Canvas& canvas, const Scene& scene, std::int32_t X, std::int32_t Y) {
    canvas.setBrushColour(colours::kBlue);
    canvas.setPenColour(colours::kOlive);
    canvas.setPenWidth(4);
    canvas.rectangle({X, Y}, {add(X, scene.OKNWIDTH), sub(Y, scene.OKNHEIGHT)});
}

namespace {

// Where the ray discs' centres lie from the sun's: every 30 degrees,
// clockwise from due right (y grows downwards), 2.5 sun radii out, rounded
// to whole pixels; the last lands on the first. Eight of the components lie
// half-way between two integers (75 times sin 30 degrees is 37.5); they are
// rounded as the program has always drawn them, which an x87's extended
// precision once decided. A table, not sin and cos at run time: those round
// differently in each C library, and in WebAssembly's long double, and every
// platform must draw the same sun.
constexpr std::array<Point, 13> kRayOffsets{{{75, 0},
                                             {65, 38},
                                             {38, 65},
                                             {0, 75},
                                             {-37, 65},
                                             {-65, 38},
                                             {-75, 0},
                                             {-65, -37},
                                             {-38, -65},
                                             {0, -75},
                                             {38, -65},
                                             {65, -38},
                                             {75, 0}}};

}  // namespace

void SLNKO(Canvas& canvas) {
    const std::int32_t SLNSIZE = 30;
    const std::int32_t SLNX = 2 * SLNSIZE;
    const std::int32_t SLNY = 2 * SLNSIZE;

    canvas.setBrushColour(colours::kYellow);
    canvas.setPenStyle(PenStyle::Clear);
    canvas.ellipse({SLNX - SLNSIZE, SLNY - SLNSIZE}, {SLNX + SLNSIZE, SLNY + SLNSIZE});

    for (const Point& LUC : kRayOffsets) {
        const std::int32_t LUCPOSX = SLNX + LUC.x;
        const std::int32_t LUCPOSY = SLNY + LUC.y;
        canvas.ellipse({LUCPOSX - 5, LUCPOSY - 5}, {LUCPOSX + 5, LUCPOSY + 5});
    }
}

}  // namespace tervika
