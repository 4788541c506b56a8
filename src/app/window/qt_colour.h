// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

#include "core/colour.h"

inline QColor toQColor(tervika::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }
