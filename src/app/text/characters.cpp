// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "text/characters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tervika {

namespace {

// Whether cutting `text` at `at` would part a surrogate pair.
bool splitsPair(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && QChar::isHighSurrogate(text[at - 1].unicode()) &&
           QChar::isLowSurrogate(text[at].unicode());
}

qsizetype weightOf(const CutBound& bound, QStringView character) { return bound.weigh ? bound.weigh(character) : 1; }

qsizetype headUnits(QStringView text, const CutBound& bound) {
    const qsizetype reach = std::min(text.size(), bound.units);
    // One unit past `reach` is included, so that a character ending exactly there can be told from
    // one that runs on.
    const QStringView window = text.first(std::min(text.size(), std::max(reach + 1, kCharactersLookedAt)));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window.data(), window.size());
    qsizetype end = 0;
    qsizetype weight = 0;
    while (true) {
        const qsizetype next = finder.toNextBoundary();
        // A boundary at the window's end proves nothing while more text follows: the character may
        // go on beyond it.
        if (next < 0 || next > reach || (next == window.size() && window.size() < text.size())) break;
        weight += weightOf(bound, window.sliced(end, next - end));
        if (weight > bound.weight) break;
        end = next;
    }
    // With `units` 10 and `longestCharacter` 4, whole characters ending at 8 leave a gap of 2, and
    // 8 is returned. One character of 20 units leaves `end` at 0, so the cut falls at 10, or at 9
    // if 10 would part a pair.
    if (reach - end < bound.longestCharacter) return end;
    return splitsPair(text, reach) ? reach - 1 : reach;
}

qsizetype tailUnits(QStringView text, const CutBound& bound) {
    const qsizetype reach = std::min(text.size(), bound.units);
    const qsizetype offset = text.size() - std::min(text.size(), std::max(reach + 1, kCharactersLookedAt));
    const QStringView window = text.sliced(offset);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window.data(), window.size());
    finder.toEnd();
    qsizetype start = window.size();
    qsizetype weight = 0;
    while (true) {
        const qsizetype previous = finder.toPreviousBoundary();
        // At the window's start, with text before it, the character may have begun earlier, so
        // that boundary is not used.
        if (previous < 0 || window.size() - previous > reach || (previous == 0 && offset > 0)) break;
        weight += weightOf(bound, window.sliced(previous, start - previous));
        if (weight > bound.weight) break;
        start = previous;
    }
    if (reach - (window.size() - start) < bound.longestCharacter) return window.size() - start;
    // A parted pair moves the cut forward, dropping its low half: of 12 units with `reach` 5, the
    // cut goes from 7 to 8 and 4 units stay.
    const qsizetype cut = text.size() - reach;
    return text.size() - (splitsPair(text, cut) ? cut + 1 : cut);
}

}  // namespace

qsizetype keptUnits(QStringView text, Kept kept, const CutBound& bound) {
    return kept == Kept::Head ? headUnits(text, bound) : tailUnits(text, bound);
}

// The finder starts at 0 and reports where each character ends, so empty text counts 0 and a
// letter with a combining accent 1.
qsizetype characterCount(QStringView text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0) ++count;
    return count;
}

}  // namespace tervika
