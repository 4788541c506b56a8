// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QRect>

// Where the main window's client area goes: where it was designed when that
// lies wholly inside the available area of some screen; otherwise centred in
// the primary screen's available area, its top-left corner kept inside.
QRect placeClientArea(const QRect& designed, const QList<QRect>& availableAreas, const QRect& primaryArea);

// The same for the screens of this session.
QRect placeClientArea(const QRect& designed);
