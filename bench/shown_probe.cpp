// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// Preloaded into a Qt program started by startup_bench: when the program's
// first top-level window has been exposed and painted, prints
//   shown <CLOCK_MONOTONIC in ns> <the process's CPU time in ns>
// on standard output and ends the program as an ordinary quit would.
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

class ShownProbe final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isTopLevel() && window->isExposed()) {
                seen_ = true;
                // Queued: runs once the window has handled the event, painted included.
                QMetaObject::invokeMethod(
                    this, [] { reportAndQuit(); }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static long long nanoseconds(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
    }

    static void reportAndQuit() {
        std::printf("shown %lld %lld\n", nanoseconds(CLOCK_MONOTONIC), nanoseconds(CLOCK_PROCESS_CPUTIME_ID));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool seen_ = false;
};

void installProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    auto* probe = new ShownProbe;
    probe->setParent(app);  // goes with the application
    app->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
