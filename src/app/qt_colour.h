/*
 * Turns the core's colour into a QColor, opaque by QColor's default.
 */
#pragma once

#include <QColor>

#include "core/colour.h"

inline QColor toQColor(tervika::Colour colour) {
    return QColor(colour.red, colour.green, colour.blue);
}
