// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "progress_text.h"

#include "wrap.h"

namespace tervika {

namespace {

// Floor 0 lies below the picture: the first visible floor is the second painted.
std::int32_t floorsStanding(const ConstructionState& s) {
    if (s.POSDONE) return s.POSTOTAL;
    return s.POS > 1 ? s.POS - 1 : 0;
}

}  // namespace

std::string ProgressText(const ConstructionState& s) {
    if (!s.hasSomethingToBuild()) return "Nothing built.";
    const bool roof = s.POSDONE && s.OKN > 0;
    const std::int32_t windows = wrap::sub(s.OKNALL, s.OKNTOTAL);
    return "Floors " + std::to_string(floorsStanding(s)) + " of " + std::to_string(s.POSTOTAL) +
           (roof ? ", roof built" : ", no roof yet") + ", windows " + std::to_string(windows) + " of " +
           std::to_string(s.OKNALL) + (s.SLNKODONE ? ", sun shining." : ", no sun yet.");
}

}  // namespace tervika
