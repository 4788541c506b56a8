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

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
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
// one DisplayCheck exists at a time. Qt may log on any of its threads, and
// the connection watch reports on its own.
QtMessageHandler previousHandler = nullptr;
std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;
std::atomic<bool> watching = false;
std::atomic<bool> reported = false;
// The DisplayCheck's connection watch while it lives, and the reason it gave
// when a message came while the other end had hung up (under heldMutex).
const ConnectionWatch* connection = nullptr;
QString brokenSeen;

QLatin1StringView categoryOf(const HeldMessage& m) {
    return QLatin1StringView(m.category != nullptr ? m.category : "default");
}

bool warns(const HeldMessage& m) { return m.type == QtWarningMsg || m.type == QtCriticalMsg; }

bool fromPlatformStart(const HeldMessage& m) {
    if (!warns(m)) return false;
    // Qt Core's word on a locale that is not UTF-8 (from Qt 6.5 on, which then
    // takes C.UTF-8) comes before the platform starts, and is not about it.
    if (m.text.startsWith(QLatin1StringView("Detected locale \""))) return false;
    const QLatin1StringView category = categoryOf(m);
    return category == QLatin1StringView("default") || category.startsWith(QLatin1StringView("qt.qpa"));
}

// Whether a message says that no window system could be reached because Qt
// has no plugin for it.
bool pluginMissing(const QString& reasons) {
    return reasons.contains(QLatin1StringView("Could not find the Qt platform plugin"));
}

void passOn(const HeldMessage& m) {
    const QMessageLogContext context(m.file, m.line, m.function, m.category);
    previousHandler(m.type, context, m.text);
}

// Tells the user what Qt said about the platform's start, on one line, and
// ends the program; Qt's other warnings of that time go before it, as Qt
// would have printed them, and its notes on the failed start are left out.
// Qt's fatal last word says only that no plugin could be started: it is the
// reason only when there is no other. The first thread to come here
// reports; any other waits for the end.
[[noreturn]] void fail(const QString& lastWord, bool lastWordIsReason) {
    if (reported.exchange(true)) {
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    QStringList reasons;
    {
        const std::lock_guard lock(heldMutex);
        // A platform that failed on a connection whose other end has hung
        // up says what followed from that: the hang-up is the reason. Qt
        // may have closed the connection by now.
        QString broken;
        if (!lastWordIsReason) {
            broken = brokenSeen;
            if (broken.isEmpty() && connection != nullptr) broken = connection->brokenNow();
        }
        QStringList categories;
        for (const HeldMessage& m : heldMessages) categories.append(categoryOf(m));
        for (const HeldMessage& m : heldMessages) {
            if (fromPlatformStart(m)) {
                if (broken.isEmpty() && !disprovedGuess(m.text, categories)) reasons.append(m.text.simplified());
            } else if (warns(m)) {
                passOn(m);
            }
        }
        if (!broken.isEmpty()) reasons.append(broken);
    }
    if (lastWordIsReason || reasons.isEmpty()) reasons.append(lastWord.section(QLatin1Char('\n'), 0, 0).simplified());
    const QString joined = reasons.join(QLatin1StringView("; "));
    reportDisplayFailure(joined, pluginMissing(joined));
}

// Qt's X11 and Wayland platforms end the program with exit or _exit after a
// broken connection: the first is seen here, the second is foretold by its
// message (window_system.h).
void reportAtExit() {
    if (watching) fail(QStringLiteral("the window system ended the connection"), false);
}

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
        const std::lock_guard lock(heldMutex);
        heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
        if (brokenSeen.isEmpty() && connection != nullptr) brokenSeen = connection->brokenNow();
    }
    if (type == QtFatalMsg || announcesExit(text)) fail(text, false);
}

}  // namespace

DisplayCheck::DisplayCheck() {
    static const bool registered = std::atexit(reportAtExit) == 0;
    static_cast<void>(registered);
    watching = true;
    previousHandler = qInstallMessageHandler(holdOrFail);
    holdQtFailureReport();
    connectionWatch_ = std::make_unique<ConnectionWatch>([](const QString& reason) { fail(reason, true); });
    const std::lock_guard lock(heldMutex);
    connection = connectionWatch_.get();
}

DisplayCheck::~DisplayCheck() { end(); }

void DisplayCheck::endOnceShown(QWidget& window) {
    afterFirstFrame(window, [this] { end(); });
}

void DisplayCheck::end() {
    if (!watching) return;
    {
        const std::lock_guard lock(heldMutex);
        connection = nullptr;
        brokenSeen.clear();
    }
    connectionWatch_.reset();
    watching = false;
    releaseQtFailureReport();
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(heldMutex);
        held.swap(heldMessages);
    }
    for (const HeldMessage& m : held) passOn(m);
}

}  // namespace tervika
