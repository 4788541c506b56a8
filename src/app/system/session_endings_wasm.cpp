// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/session_endings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <emscripten.h>

namespace tervika {

// A page ends when the browser leaves it; the program hears of nothing before.
struct SessionEndings::Watch {};

SessionEndings::SessionEndings() = default;

SessionEndings::~SessionEndings() = default;

void endProgram() {
    QCoreApplication::exit(0);
    // The main loop never returns in a page, and its last frame would stay
    // on the canvas, looking alive: the windows go, and the page (index.html)
    // says that the program has ended.
    for (QWindow* window : QGuiApplication::topLevelWindows()) window->hide();
    EM_ASM(window.dispatchEvent(new Event("tervikaended")););
}

}  // namespace tervika
