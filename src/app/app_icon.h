#pragma once

#include <QIcon>

// The application's icon, a small house, in six sizes from 16 to 256 pixels.
QIcon applicationIcon();
