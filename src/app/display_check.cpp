// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "display_check.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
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

bool fromPlatformStart(const HeldMessage& m) {
    if (m.type != QtWarningMsg && m.type != QtCriticalMsg) return false;
    const QLatin1StringView category(m.category != nullptr ? m.category : "default");
    return category == QLatin1StringView("default") || category.startsWith(QLatin1StringView("qt.qpa"));
}

// What Qt said about the platform's start, on one line, and what to do about it.
QString failureLine(const QString& fatalText) {
    QStringList reasons;
    for (const HeldMessage& m : heldMessages) {
        if (fromPlatformStart(m)) reasons.append(m.text.simplified());
    }
    // Qt's own last word says only that no plugin could be started.
    if (reasons.isEmpty()) reasons.append(fatalText.section(QLatin1Char('\n'), 0, 0).simplified());
    const bool pluginMissing = std::any_of(reasons.cbegin(), reasons.cend(), [](const QString& reason) {
        return reason.contains(QLatin1StringView("Could not find the Qt platform plugin"));
    });
    const QLatin1StringView advice = pluginMissing
                                         ? QLatin1StringView(
                                               "install that platform plugin (for Wayland the package qt6-wayland), "
                                               "or name one that is installed in QT_QPA_PLATFORM (xcb for X11)")
                                         : QLatin1StringView(
                                               "run it on a desktop, or set DISPLAY to a running X server "
                                               "or WAYLAND_DISPLAY to a running Wayland compositor");
    return QStringLiteral("tervika: cannot connect to the window system: %1; %2\n")
        .arg(reasons.join(QLatin1StringView("; ")), advice);
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(failureLine(text).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

DisplayCheck::DisplayCheck() { previousHandler = qInstallMessageHandler(holdOrFail); }

DisplayCheck::~DisplayCheck() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : heldMessages) {
        const QMessageLogContext context(m.file, m.line, m.function, m.category);
        previousHandler(m.type, context, m.text);
    }
    heldMessages.clear();
}
