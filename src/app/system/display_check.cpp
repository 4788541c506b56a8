// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "system/display_check.h"
#include "system/display_failure.h"
#include "system/first_frame.h"
#include "system/window_system.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>
#include <vector>

namespace tervika {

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

bool fromPlatformStart(const HeldMessage& m) {
    if (m.type != QtWarningMsg && m.type != QtCriticalMsg) return false;
    const QLatin1StringView category(m.category != nullptr ? m.category : "default");
    return category == QLatin1StringView("default") || category.startsWith(QLatin1StringView("qt.qpa"));
}

// What Qt said about the platform's start, on one line.
QString failureReasons(const QString& lastWord) {
    QStringList reasons;
    for (const HeldMessage& m : heldMessages) {
        if (fromPlatformStart(m)) reasons.append(m.text.simplified());
    }
    // Qt's own last word says only that no plugin could be started.
    if (reasons.isEmpty()) reasons.append(lastWord.section(QLatin1Char('\n'), 0, 0).simplified());
    return reasons.join(QLatin1StringView("; "));
}

// Whether a message says that no window system could be reached because Qt
// has no plugin for it.
bool pluginMissing(const QString& reasons) {
    return reasons.contains(QLatin1StringView("Could not find the Qt platform plugin"));
}

bool watching = false;

// Qt's X11 and Wayland platforms end the program with exit or _exit after a
// broken connection: the first is seen here, the second is foretold by its
// message (window_system.h).
void reportAtExit() {
    if (!watching) return;
    const QString reasons = failureReasons(QStringLiteral("the window system ended the connection"));
    reportDisplayFailure(reasons, pluginMissing(reasons));
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
    if (type == QtFatalMsg || announcesExit(text)) {
        const QString reasons = failureReasons(text);
        reportDisplayFailure(reasons, pluginMissing(reasons));
    }
}

}  // namespace

DisplayCheck::DisplayCheck() {
    static const bool registered = std::atexit(reportAtExit) == 0;
    static_cast<void>(registered);
    watching = true;
    previousHandler = qInstallMessageHandler(holdOrFail);
    holdQtFailureReport();
}

DisplayCheck::~DisplayCheck() { end(); }

void DisplayCheck::endOnceShown(QWidget& window) {
    afterFirstFrame(window, [this] { end(); });
}

void DisplayCheck::end() {
    if (!watching) return;
    watching = false;
    releaseQtFailureReport();
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : heldMessages) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        previousHandler(m.type, context, m.text);
    }
    heldMessages.clear();
}

}  // namespace tervika
