// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "window/accessible_roles.h"

// The main of the window tests: a QApplication as the program has one,
// headless unless another platform is asked for. The screen's scale comes
// from the environment (QT_SCALE_FACTOR), so one set of tests also runs at a
// device pixel ratio of 2.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QAccessible::installFactory(&accessibleRoles);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
