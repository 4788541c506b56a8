// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace tervika {

// The edits' UTF-16 text as UTF-8 for the core, and the core's UTF-8 back
// for the dialog, without losing what an edit can hold and UTF-8 cannot: a
// lone surrogate. Qt writes it as "?", which the dialog would then quote as
// if typed; here it goes as the three bytes a surrogate code point takes
// (as WTF-8 has it) and comes back as the same lone surrogate, which the
// dialog shows as an escape. A byte order mark at the start stays too, a
// character like any other, which Qt would drop. Anything else converts as
// Qt converts it.

std::string toUtf8(QStringView text);
QString fromUtf8(std::string_view text);

}  // namespace tervika
