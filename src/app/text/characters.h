// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <functional>
#include <limits>

namespace tervika {

// Text cut without parting a character: a letter with its accents, an emoji
// with its modifiers, a flag's two letters (a grapheme cluster each). Qt Core
// alone; the error dialog's text and the edits' bound cut with it.

// Which end of a text is kept.
enum class Kept { Head, Tail };

// How much of a text may be kept.
struct CutBound {
    // At most this many UTF-16 units.
    qsizetype units;
    // When the whole characters that fit fall this many units or more short
    // of `units` (a character as long crosses the bound), the text is cut
    // at `units` instead, between code points, never within a surrogate
    // pair. Equal to `units`: only when not one whole character fits.
    qsizetype longestCharacter;
    // At most this much weight, each character weighing what `weigh` says of
    // it (1 without `weigh`).
    qsizetype weight = std::numeric_limits<qsizetype>::max();
    std::function<qsizetype(QStringView character)> weigh = {};
};

// Characters are told apart within this many UTF-16 units at the kept end
// of a text (or the bound's units and one more, when that is more). Beyond
// it the pairs of a long run of flag letters may be told apart wrongly.
inline constexpr qsizetype kCharactersLookedAt = 65536;

// How many UTF-16 units of `text` to keep at its `kept` end: its first (or
// last) whole characters, as many as `bound` allows.
qsizetype keptUnits(QStringView text, Kept kept, const CutBound& bound);

// How many characters `text` has.
qsizetype characterCount(QStringView text);

}  // namespace tervika
