// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QTimer>

#include "window/build_space.h"
#include "window/imgout.h"

namespace support {

// The program's main window, driven through its controls as a user would:
// counts typed into the edits, a click of "Postav!". The tests and the
// benchmarks share it.
class WindowDriver {
public:
    // Shows the window and waits until it is on screen; tells whether it
    // became the active window, with the keyboard focus.
    bool show();

    QLineEdit* floorEdit() { return control<QLineEdit>("PoschodiaEdit"); }
    QLineEdit* windowEdit() { return control<QLineEdit>("OknaEdit"); }
    QSlider* floorSlider() { return control<QSlider>("PoschodiaTrckBar"); }
    QSlider* windowSlider() { return control<QSlider>("OknaTrckBar"); }
    QPushButton* buildButton() { return control<QPushButton>("Build"); }
    QTimer* buildTimer() { return control<QTimer>("BuildTimer"); }
    tervika::ImgOut* picture() { return control<tervika::ImgOut>("imgout"); }

    // The control of that object name and class; a missing one ends the
    // process with a message, since nothing after it would make sense.
    template <typename T>
    T* control(const char* name) {
        return static_cast<T*>(found(window.findChild<T*>(QString::fromLatin1(name)), name));
    }

    // Key presses that type `text`, letters beyond ASCII included.
    static void typeKeys(QWidget* widget, const QString& text);
    // Replaces an edit's text the way a user does: focus, select all, type.
    void type(QLineEdit* edit, const QString& text);
    void setCounts(int floors, int windows);
    void clickBuild();

    // Ticks of the construction timer, delivered at once.
    void ticks(int count);
    // Paints whatever has been marked for repainting, now.
    static void repaintNow();

    tervika::TBuildSpace window;

private:
    static QObject* found(QObject* object, const char* name);
};

}  // namespace support
