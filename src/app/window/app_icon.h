// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>

class QWidget;

namespace tervika {

// The application's icon, a small house under a sun, painted rather than read
// from files: the program starts faster without decoding images, and the
// icon theme's files are written from the same drawing at build time.
//
// The window has it in the sizes the icon theme has
// (cmake/tervika_settings.cmake). It starts with those its title bar shows,
// up to 32 pixels (16 and 32 at 100 % and 200 %); the larger ones, for task
// bars and switchers, follow right after the first frame, because painting
// them and sending them to the display before it costs the start-up a
// measurable share (bench/README.md).

// The icon at `size` x `size` pixels.
QImage houseIcon(int size);

// The icon in the title bar's sizes.
QIcon applicationIcon();

// Gives `window` the icon in the title bar's sizes as it is first shown, and
// adds the larger ones right after its first frame. The application takes
// the window's icon, for windows without their own, when it has none.
void giveWindowIcon(QWidget& window);

}  // namespace tervika
