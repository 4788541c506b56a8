// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

// The most characters an edit holds, the usual bound of desktop edit
// controls: far beyond any count text, and small enough that every keystroke
// in a full edit is handled at once. A paste beyond it is cut there.
inline constexpr int kLongestEditText = 32767;
// The conversion rejects texts of 256 characters and more; an edit must be
// able to hold them, so that the rule shows.
static_assert(kLongestEditText >= 256);
