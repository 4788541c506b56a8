// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace tervika {

// What the window's form cannot hold: the 15-pixel monospace font that all
// controls inherit, and the sky colour behind them, the scene's own.
void applyWindowLook(QWidget& window);

}  // namespace tervika
