#include "picture_accessible.h"

#include <QAccessibleWidget>

#include "imgout.h"

QAccessibleInterface* accessiblePicture(const QString& /*className*/, QObject* object) {
    // ImgOut carries no meta-object of its own: its class name is QWidget's.
    auto* picture = dynamic_cast<ImgOut*>(object);
    return picture ? new QAccessibleWidget(picture, QAccessible::Graphic) : nullptr;
}
