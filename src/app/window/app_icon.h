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

// The icon theme gets its sizes from src/app/CMakeLists.txt. The window
// starts with the sizes its title bar shows, at 100 % and 200 %; the larger
// ones, for task bars and switchers, follow right after the first frame,
// because painting them and sending them to the display before it costs the
// start-up a measurable share (bench/README.md).
inline constexpr std::array<int, 2> kWindowIconSizes{16, 32};
inline constexpr std::array<int, 4> kLateWindowIconSizes{48, 64, 128, 256};

// The icon at `size` x `size` pixels.
QImage houseIcon(int size);

// The icon in the kWindowIconSizes.
QIcon applicationIcon();

// Gives `window` the icon in the kWindowIconSizes as it is first shown, and
// adds the kLateWindowIconSizes right after its first frame. The application
// takes the window's icon, for windows without their own, when it has none.
void giveWindowIcon(QWidget& window);
