// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>

#include <array>

// The application's icon, a small house under a sun, painted rather than read
// from files: the program starts faster without decoding images, and the
// icon theme's files are written from the same drawing at build time.

// The icon theme gets its sizes from packaging/CMakeLists.txt. The window
// carries only the sizes window managers draw beside it: title bar, task bar
// and switcher. Larger views (launchers, overviews) take the theme's icon
// through the desktop entry. The two large images, 320 KB for the
// display, would add about 5% to the start-up.
inline constexpr std::array<int, 4> kWindowIconSizes{16, 32, 48, 64};

// The icon at `size` x `size` pixels.
QImage houseIcon(int size);

// The window's icon, in the kWindowIconSizes.
QIcon applicationIcon();
