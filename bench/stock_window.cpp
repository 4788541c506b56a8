// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "stock_window.h"

#include "window/window_look.h"

namespace bench {

StockWindow::StockWindow() {
    setupUi(this);
    applyWindowLook(*this);
    PoschodiaEdit->setFocus();
}

}  // namespace bench
