// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

QAccessibleInterface* accessibleRoles(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    if (className == QLatin1String("ImgOut")) return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("TBuildSpace")) return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}
