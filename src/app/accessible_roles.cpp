// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "accessible_roles.h"

#include <QAccessibleWidget>

#include "build_space.h"
#include "imgout.h"

QAccessibleInterface* accessibleRoles(const QString& /*className*/, QObject* object) {
    // Neither class carries a meta-object of its own: the class name is QWidget's.
    if (auto* picture = dynamic_cast<ImgOut*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* window = dynamic_cast<TBuildSpace*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}
