// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "painters.h"

#include <array>
#include <cmath>
#include <numbers>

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

void SLNKO(Canvas& canvas) {
    const std::int32_t SLNKOANGLE = 30;
    const std::int32_t SLNSIZE = 30;
    const std::int32_t SLNX = 2 * SLNSIZE;
    const std::int32_t SLNY = 2 * SLNSIZE;

    canvas.setBrushColour(colours::kYellow);
    canvas.setPenStyle(PenStyle::Clear);
    canvas.ellipse({SLNX - SLNSIZE, SLNY - SLNSIZE}, {SLNX + SLNSIZE, SLNY + SLNSIZE});

    // Rounded to nearest, ties to even (the default rounding mode), in extended
    // precision. The last disc lands on the first.
    const auto n = static_cast<std::int32_t>(std::nearbyint(360.0 / SLNKOANGLE));
    const long double radius = SLNSIZE * 2.5L;
    for (std::int32_t I = 0; I <= n; ++I) {
        const long double theta = (std::numbers::pi_v<long double> / 180.0L) * (I * SLNKOANGLE);
        const auto LUCPOSX = SLNX + static_cast<std::int32_t>(std::nearbyint(std::cos(theta) * radius));
        const auto LUCPOSY = SLNY + static_cast<std::int32_t>(std::nearbyint(std::sin(theta) * radius));
        canvas.ellipse({LUCPOSX - 5, LUCPOSY - 5}, {LUCPOSX + 5, LUCPOSY + 5});
    }
}

}  // namespace tervika
