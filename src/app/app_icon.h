// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>

class QWidget;

#include <array>

// The application's icon, a small house under a sun, painted rather than read
// from files: the program starts faster without decoding images, and the
// icon theme's files are written from the same drawing at build time.

// The icon theme gets its sizes from packaging/CMakeLists.txt. The window
// starts with the sizes window managers draw beside it: title bar, task bar
// and switcher. The two large images, 320 KB for the display, would add
// about 5% to the start-up, so they follow once the window is on screen, for
// switchers and HiDPI task bars that show it larger.
inline constexpr std::array<int, 4> kWindowIconSizes{16, 32, 48, 64};
inline constexpr std::array<int, 2> kLateWindowIconSizes{128, 256};

// The icon at `size` x `size` pixels.
QImage houseIcon(int size);

// The window's icon at the start, in the kWindowIconSizes.
QIcon applicationIcon();

// Adds the kLateWindowIconSizes to `window`'s icon right after it is first
// on screen, painted.
void addLargeIconSizesOncePainted(QWidget& window);
