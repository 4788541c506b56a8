// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>
#include <QValidator>

class QLineEdit;

namespace tervika {

// The most characters (UTF-16 units) an edit holds, the usual bound of
// desktop edit controls: far beyond any count text, and small enough that
// every keystroke in a full edit is handled at once.
inline constexpr int kLongestEditText = 32767;
// The conversion rejects texts of 256 characters and more; an edit must be
// able to hold them, so that the rule shows.
static_assert(kLongestEditText >= 256);

// Keeps an edit's text within the bound without parting a character: a text
// beyond it (a paste, a drop) is cut at the last whole character within it.
// The edit itself takes a little more than the bound, so that what follows
// the bound is seen; the validator cuts the rest before anyone is told of
// the change. Any text within the bound is acceptable.
class EditBound final : public QValidator {
public:
    // Units past the bound that the edit takes; a character crossing the
    // bound that began as far before it (a letter under dozens of accents)
    // is cut between code points instead.
    static constexpr int kLookAround = 64;

    explicit EditBound(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& position) const override;

    // Where a text beyond the bound is cut: its length within the bound.
    static qsizetype cutAt(QStringView text);
};

// Bounds `edit` so.
void boundEdit(QLineEdit& edit);

}  // namespace tervika
