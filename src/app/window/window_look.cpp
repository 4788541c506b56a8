// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window/window_look.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

#include "core/colour.h"
#include "window/qt_colour.h"

namespace tervika {

void applyWindowLook(QWidget& window) {
    QFont font(QStringLiteral("Lucida Console"));
    font.setPixelSize(15);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);  // a monospace stand-in where Lucida Console is missing
    window.setFont(font);

    QPalette sky = window.palette();
    sky.setColor(QPalette::Window, toQColor(colours::kSky));
    window.setPalette(sky);
    window.setAutoFillBackground(true);
}

}  // namespace tervika
