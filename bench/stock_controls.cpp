// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "stock_controls.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <limits>

namespace bench {

namespace {

// The window owns both widgets as their parent. The label is 15 pixels high and starts 18 above
// the edit, leaving a 3 pixel gap: an edit at y 24 has its label from y 6 up to 21. The edit is
// returned so that the caller can focus it.
QLineEdit* addEdit(QWidget& window, const QString& caption, const QRect& geometry) {
    auto* edit = new QLineEdit(QStringLiteral("0"), &window);
    edit->setGeometry(geometry);
    // Lifts QLineEdit's default limit of 32767 characters.
    edit->setMaxLength(std::numeric_limits<int>::max());
    auto* label = new QLabel(caption, &window);
    label->setGeometry(geometry.left(), geometry.top() - 18, geometry.width(), 15);
    label->setBuddy(edit);
    return edit;
}

void addSlider(QWidget& window, int maximum, const QRect& geometry) {
    auto* slider = new QSlider(Qt::Vertical, &window);
    slider->setGeometry(geometry);
    slider->setRange(0, maximum);
    slider->setPageStep(2);
    slider->setTickPosition(QSlider::TicksRight);
    // One mark per value, so a maximum of 5 shows six marks, 0 to 5.
    slider->setTickInterval(1);
}

}  // namespace

void addStockControls(QWidget& window) {
    QFont font(QStringLiteral("Lucida Console"));
    font.setPixelSize(15);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace);
    window.setFont(font);

    // A palette is a value: the copy changes nothing until it is set back.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x53, 0xBE, 0xFF));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    auto* button = new QPushButton(QStringLiteral("Postav!"), &window);
    button->setGeometry(616, 544, 90, 80);
    // Belongs to the Okna edit at y 232, while the slider with maximum 4 sits below the first
    // edit.
    addSlider(window, 5, QRect(632, 264, 50, 150));
    QLineEdit* first = addEdit(window, QStringLiteral("PoschodiaEdit"), QRect(616, 24, 80, 23));
    addSlider(window, 4, QRect(632, 56, 50, 150));
    addEdit(window, QStringLiteral("Okna"), QRect(616, 232, 80, 23));
    first->setFocus();
}

}  // namespace bench
