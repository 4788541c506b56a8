// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "window/accessible_roles.h"

// The main of the window tests: a QApplication as the program has one,
// headless unless another platform is asked for. The screen's scale comes
// from the environment (QT_SCALE_FACTOR), so one set of tests also runs at a
// device pixel ratio of 2. Qt's runtime directory is one of the run's own,
// removed after it: without XDG_RUNTIME_DIR Qt would make /tmp/runtime-<user>
// and leave it behind.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifndef Q_OS_WIN
    const QTemporaryDir runtime;
    if (runtime.isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
#endif
    QApplication app(argc, argv);
    QAccessible::installFactory(&tervika::accessibleRoles);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
