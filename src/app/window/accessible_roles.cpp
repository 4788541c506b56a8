// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "window/build_space.h"
#include "window/imgout.h"

namespace tervika {

// Null, also for an object that is no widget, tells Qt to look further. The names compared come
// from the meta-objects, so they carry the namespace as Qt passes it and follow a renamed class.
QAccessibleInterface* accessibleRoles(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (className == QLatin1String(ImgOut::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (className == QLatin1String(TBuildSpace::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace tervika
