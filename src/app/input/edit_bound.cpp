// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "input/edit_bound.h"

#include <QLineEdit>

#include <algorithm>

#include "text/characters.h"

namespace tervika {

// Cuts over-long edit text between whole characters where it can: boundEdit installs the
// validator, and validate shortens the text in place to the length cutAt returns.
qsizetype EditBound::cutAt(QStringView text) {
    if (text.size() <= kLongestEditText) return text.size();
    return keptUnits(text, Kept::Head, {.units = kLongestEditText, .longestCharacter = kLookAround});
}

QValidator::State EditBound::validate(QString& input, int& position) const {
    const qsizetype cut = cutAt(input);
    if (cut < input.size()) {
        input.truncate(cut);
        position = std::min(position, static_cast<int>(cut));
    }
    return Acceptable;
}

void boundEdit(QLineEdit& edit) {
    // At 32767 + 64 = 32831 units the edit's own limit lies past the bound, leaving the cut to
    // validate.
    edit.setMaxLength(kLongestEditText + EditBound::kLookAround);
    edit.setValidator(new EditBound(&edit));
}

}  // namespace tervika
