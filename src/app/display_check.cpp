// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "display_check.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// Qt's message handler is a plain function, so what it needs lives here; only
// one DisplayCheck exists at a time.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("tervika: cannot open a display; run it on a desktop, or set DISPLAY "
                   "to a running X server (or WAYLAND_DISPLAY to a Wayland one)\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

DisplayCheck::DisplayCheck() {
    previousHandler = qInstallMessageHandler(holdOrFail);
}

DisplayCheck::~DisplayCheck() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : heldMessages) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        previousHandler(m.type, context, m.text);
    }
    heldMessages.clear();
}
