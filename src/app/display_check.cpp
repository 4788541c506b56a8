// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "display_check.h"
#include "display_failure.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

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

// What Qt said about the platform's start, on one line.
QString failureReasons(const QString& fatalText) {
    QStringList reasons;
    for (const HeldMessage& m : heldMessages) {
        if (fromPlatformStart(m)) reasons.append(m.text.simplified());
    }
    // Qt's own last word says only that no plugin could be started.
    if (reasons.isEmpty()) reasons.append(fatalText.section(QLatin1Char('\n'), 0, 0).simplified());
    return reasons.join(QLatin1StringView("; "));
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString reasons = failureReasons(text);
        reportDisplayFailure(reasons, reasons.contains(QLatin1StringView("Could not find the Qt platform plugin")));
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
