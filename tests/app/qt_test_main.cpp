// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QApplication>

#include <gtest/gtest.h>

// The window tests need a QApplication; they run headless on Qt's offscreen
// platform unless another one is asked for.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
