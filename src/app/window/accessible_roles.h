// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tervika {

// Qt's accessibility factory, installed once at start, for the roles Qt
// cannot tell from a plain QWidget: to a screen reader the main window is a
// frame and the picture an image, each with the name and description the
// widget carries. Other classes are left to Qt.
QAccessibleInterface* accessibleRoles(const QString& className, QObject* object);

}  // namespace tervika
