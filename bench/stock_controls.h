// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

namespace bench {

// Gives `window` the main window's stock controls with nothing behind them:
// the two labelled edits, the two sliders and the button, placed, captioned
// and set in the main window's font and colour, the first edit focused.
void addStockControls(QWidget& window);

}  // namespace bench
