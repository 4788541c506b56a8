// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace tervika {

// What the window's form cannot hold: the 15-pixel monospace font that all
// controls inherit, and the sky colour behind them, the scene's own.
void applyWindowLook(QWidget& window);

// Makes each label of `area` (its own, not its children's) as wide as its
// text, from where the form puts it, so that the text shows whole whatever
// font stands in for the window's. Where the room left before the area's
// right edge is too narrow for that font, the labels take the largest
// smaller size at which all of them fit, one size for all. Again whenever
// the area's font changes.
void fitLabels(QWidget& area);

}  // namespace tervika
