// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

class QAbstractScrollArea;
class QWidget;

namespace tervika {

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
// `scrollBars` is the width of the vertical scroll bar and the height of the
// horizontal one: when only one direction must scroll, the client area takes
// that bar's room on top of the designed size, as far as the area allows, so
// that the bar does not force the other one too.
QRect placeClientArea(const ScreenLayout& screens, const QMargins& frame, QSize scrollBars = QSize(0, 0));

// Where the compositor places and sizes windows (Wayland), a program learns
// neither the room that panels take nor the frame before its window shows:
// the screen's available area is the whole output. There the window opens
// maximised, sized by the compositor to the room left, whenever the output
// has less than this around the designed client area: room for a title bar,
// borders and a panel of the usual desktops.
inline constexpr QSize kCompositorFrameAndPanel{40, 100};
bool compositorShouldSize(const QRect& available);

// The screens of this session.
ScreenLayout currentScreens();

// Gives the top-level `window` its client rectangle now, as if it had no
// frame, and again once its window manager has framed it (the frame's size
// is known only then), unless nothing changes. `scroll` is the scroll area
// the window's content lies in, whose bars the placement makes room for.
void placeMainWindow(QWidget& window, const QAbstractScrollArea& scroll);

}  // namespace tervika
