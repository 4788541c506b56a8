// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "core/failure.h"

namespace tervika {

// What the error dialog says of a failure: Qt Core alone, apart from the box
// that shows it.
namespace dialog_text {

// The dialog's text. A long message shows only its beginning and end around
// an ellipsis, cut between whole characters. Of a count text that is no
// integer ("text" is an invalid integer), every invisible character
// (controls, format characters, direction marks) shows as an escape,
// \u{200B}, and the text is set apart as a bidirectional isolate, so that
// nothing typed can reorder the words around it; only that text is ever
// shortened. Every paragraph is laid out left to right (it starts with a
// LEFT-TO-RIGHT MARK).
QString text(const Failure& failure);

// What "Show Details..." holds: nothing when the text shows the whole
// message; else the message, shown as in the text, and when it is long,
// only its first and last few thousand characters and how many characters
// it has in all, so that it lays out at once.
QString details(const Failure& failure);

// A copy of the dialog's text as it shows: without the invisible marks that
// text() and details() add.
QString withoutMarks(QString copied);

}  // namespace dialog_text

}  // namespace tervika
