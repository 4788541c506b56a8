// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "progress_text.h"

namespace tervika {

// Joins the construction's counts and flags into one line of English, returning early when there
// is nothing to build, so that zero counts are not read out as progress.
std::string progressText(const Construction& c) {
    if (!c.hasSomethingToBuild()) return "Nothing built.";
    return "Floors " + std::to_string(c.floorsStanding()) + " of " + std::to_string(c.floorsInAll()) +
           (c.roofBuilt() ? ", roof built" : ", no roof yet") + ", windows " + std::to_string(c.windowsPainted()) +
           " of " + std::to_string(c.windowsInAll()) + (c.sunShining() ? ", sun shining." : ", no sun yet.");
}

}  // namespace tervika
