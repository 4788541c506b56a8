// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TBuildSpace;
}  // namespace Ui

namespace bench {

// The main window's form, look and focus with nothing behind its controls:
// their events reach handlers that do nothing. What the program costs beyond
// it is its own work.
class StockWindow final : public QWidget {
    Q_OBJECT

public:
    StockWindow();
    ~StockWindow() override;

public slots:
    void BuildClick() {}
    void BuildTimerTimer() {}
    void OknaEditChange() {}
    void OknaTrckBarChange() {}
    void PoschodiaEditChange() {}
    void PoschodiaTrckBarChange() {}

private:
    std::unique_ptr<Ui::TBuildSpace> ui_;
};

}  // namespace bench
