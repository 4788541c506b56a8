// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include "ui_build_space.h"

namespace bench {

// The main window's form, look and focus with nothing behind its controls:
// their events reach handlers that do nothing. What the program costs beyond
// it is its own work.
class StockWindow final : public QWidget, private Ui::TBuildSpace {
    Q_OBJECT

public:
    StockWindow();

public slots:
    void BuildClick() {}
    void BuildTimerTimer() {}
    void OknaEditChange() {}
    void OknaTrckBarChange() {}
    void PoschodiaEditChange() {}
    void PoschodiaTrckBarChange() {}
};

}  // namespace bench
