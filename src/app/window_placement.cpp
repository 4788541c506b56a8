// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// Keeps the designed rectangle if a single screen's available area holds all of it; one straddling
// two screens is moved to the primary area, its size unchanged.
QRect placeClientArea(const QRect& designed, const QList<QRect>& availableAreas, const QRect& primaryArea) {
    const bool visible = std::any_of(availableAreas.begin(), availableAreas.end(),
                                     [&](const QRect& area) { return area.contains(designed); });
    if (visible) return designed;

    QRect placed = designed;
    placed.moveCenter(primaryArea.center());
    // Centring a rectangle larger than the area gives a corner outside it, so the corner is pulled
    // back: 720 x 640 in a 640 x 480 area at 0,0 starts at 0,0 and overhangs right and below.
    placed.moveTopLeft(QPoint(std::max(placed.left(), primaryArea.left()), std::max(placed.top(), primaryArea.top())));
    return placed;
}

QRect placeClientArea(const QRect& designed) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary screen the designed rectangle serves as its own area.
    return placeClientArea(designed, areas, primary ? primary->availableGeometry() : designed);
}
