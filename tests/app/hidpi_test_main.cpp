// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QApplication>

#include <gtest/gtest.h>

// The HiDPI tests: every window on a screen of device pixel ratio 2, headless
// on Qt's offscreen platform.
int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
