// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "edit_bound.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

// Holds a line edit to kLongestEditText UTF-16 units, cutting between whole characters where it
// can: boundEdit installs the validator, and validate trims the input at the place cutAt finds.
qsizetype EditBound::cutAt(QStringView text) {
    if (text.size() <= kLongestEditText) return text.size();
    const qsizetype from = kLongestEditText - kLookAround;
    const QStringView around = text.sliced(from, std::min<qsizetype>(text.size() - from, 2 * kLookAround));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around.data(), around.size());
    finder.setPosition(kLookAround);
    if (finder.isAtBoundary()) return kLongestEditText;
    const qsizetype previous = finder.toPreviousBoundary();
    // Position 0 is only the window's start, which may lie inside a character, so it doesn't count
    // as a boundary.
    if (previous > 0) return from + previous;
    // A character longer than the look: between code points.
    const bool splitsPair = QChar::isHighSurrogate(text[kLongestEditText - 1].unicode()) &&
                            QChar::isLowSurrogate(text[kLongestEditText].unicode());
    // With a pair at units 32766 and 32767, the cut moves back to 32766.
    return splitsPair ? kLongestEditText - 1 : kLongestEditText;
}

QValidator::State EditBound::validate(QString& input, int& position) const {
    const qsizetype cut = cutAt(input);
    if (cut < input.size()) {
        input.truncate(cut);
        position = std::min(position, static_cast<int>(cut));
    }
    // Acceptable even after a cut, since input now holds the trimmed text.
    return Acceptable;
}

void boundEdit(QLineEdit& edit) {
    // The slack lets validate see past the limit; the edit's own cut ignores character boundaries.
    edit.setMaxLength(kLongestEditText + EditBound::kLookAround);
    edit.setValidator(new EditBound(&edit));
}
