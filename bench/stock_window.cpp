// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "stock_window.h"

#include "ui_build_space.h"
#include "window/window_look.h"

namespace bench {

StockWindow::StockWindow() : ui_(std::make_unique<Ui::TBuildSpace>()) {
    // Creates the widgets that the calls below reach through ui_, so it must come first.
    ui_->setupUi(this);
    tervika::applyWindowLook(*this);
    tervika::fitLabels(*ui_->ClientArea);
    ui_->PoschodiaEdit->setFocus();
}

// Defined here because unique_ptr needs the complete form type to delete it.
StockWindow::~StockWindow() = default;

}  // namespace bench
