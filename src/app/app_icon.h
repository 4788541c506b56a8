#pragma once

#include <QIcon>
#include <QImage>

#include <array>

// The application's icon, a small house under a sun, painted rather than read
// from files: the program starts faster without decoding images, and the
// icon theme's files are written from the same drawing at build time.
inline constexpr std::array<int, 6> kIconSizes{16, 32, 48, 64, 128, 256};

// The icon at `size` x `size` pixels.
QImage houseIcon(int size);

// The icon in all of kIconSizes.
QIcon applicationIcon();
