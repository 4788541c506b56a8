// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "construction.h"

namespace tervika {

// What stands in the picture, in words, for a screen reader, as the
// construction tells it: how many of all the floors and windows, and whether
// the roof and the sun are there, e.g.
// "Floors 2 of 2, roof built, windows 1 of 6, no sun yet." A picture with no
// construction in it (before the first click, or after a click with nothing
// to build) is "Nothing built."
std::string progressText(const Construction& construction);

}  // namespace tervika
