// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/window_system.h"

namespace tervika {

// Elsewhere Qt's platforms end a program that cannot start with a fatal
// message, and the program places its window itself.
bool announcesExit(QStringView) { return false; }

bool disprovedGuess(QStringView, const QStringList&) { return false; }

struct ConnectionWatch::Watch {};

ConnectionWatch::ConnectionWatch(std::function<void(const QString&)>) {}

ConnectionWatch::~ConnectionWatch() = default;

QString ConnectionWatch::brokenNow() const { return {}; }

bool compositorPlacesWindows() { return false; }

void watchFraming(QWidget&, std::function<void()>) {}

void askAgainUntilShown(QWidget&) {}

void placeDialog(QWidget&) {}

void showWindowTitle(QWidget&) {}

}  // namespace tervika
