// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

// Where the main window opens. Its client area was designed at 720 x 640,
// its top-left corner 866 pixels left of and 89 below the primary screen's
// top-left corner: on the monitor left of the primary one.
struct ScreenLayout {
    QRect primary;                // the primary screen's whole area
    QRect primaryAvailable;       // its area less panels and docks
    QList<QRect> availableAreas;  // every screen's available area
};

inline constexpr QPoint kDesignedOffset{-866, 89};
inline constexpr QSize kDesignedClientSize{720, 640};
// Below this the client area is not made smaller to fit a screen: it scrolls.
inline constexpr QSize kLeastClientSize{240, 180};

// The client area's rectangle, given the frame the window manager puts
// around it. The designed place when the frame lies wholly inside some
// screen's available area; otherwise centred in the primary screen's
// available area, as large as designed or as fits, with the frame inside the
// area; a frame that cannot fit has its top-left corner at the area's.
QRect placeClientArea(const ScreenLayout& screens, const QMargins& frame);

// The screens of this session.
ScreenLayout currentScreens();

class QWidget;

// Gives the top-level `window` its client rectangle now, as if it had no
// frame, and again once its window manager has framed it (the frame's size
// is known only then), unless nothing changes.
void placeMainWindow(QWidget& window);
