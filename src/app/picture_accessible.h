#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Qt's accessibility factory for the picture: to a screen reader it is an
// image, with the name and description the widget carries. Other objects are
// left to Qt.
QAccessibleInterface* accessiblePicture(const QString& className, QObject* object);
