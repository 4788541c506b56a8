// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include "core/colour.h"

namespace tervika {

inline QColor toQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace tervika
