// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "build_space.h"

class ImgOut;
class QTimer;

namespace bench {

// The program's main window, shown, and driven through its controls as a
// user would: counts typed into the edits, a click of "Postav!".
class MainWindowDriver {
public:
    MainWindowDriver();

    TBuildSpace& window() { return window_; }
    QTimer& buildTimer();
    ImgOut& picture();

    void setCounts(int floors, int windows);
    void clickBuild();

    // Paints whatever has been marked for repainting, now.
    static void repaintNow();

private:
    template <typename T>
    T& control(const char* name);

    TBuildSpace window_;
};

}  // namespace bench
