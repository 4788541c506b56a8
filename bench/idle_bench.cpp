// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// What the program does while nothing is being built: before the first
// click and after a construction has ended. No timer of the program's may be
// armed then, and the process should hardly use the CPU. The same stock
// controls alone, with nothing behind them, are measured for comparison, and
// so is the least that any blinking caret can cost on this machine: a 2 x 20
// pixel widget that changes colour at the same rhythm and paints nothing else.
//
// The program's cursor rests 10 s after the last input; so each stretch
// begins with an input, and the first 10 s after it (after a construction:
// after its end) are measured as before. Then, from 12 s after that input,
// 10 s more, in which the whole process, all its threads, should not wake at
// all: their voluntary context switches, from /proc, are counted. So that
// the measurement itself wakes nothing, no timer of its own is armed then; a
// thread of its own sleeps through the 10 s, reads the figures before and
// after, and leaves its own switches and CPU time out of them.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "figures.h"
#include "input/caret_rest.h"
#include "stock_window.h"
#include "window_driver.h"

namespace {

using tervika::CaretRest;

constexpr int kRuns = 3;
constexpr int kQuietMs = 10'000;
// When the rested stretch begins, counted from the last input.
constexpr int kRestedFromMs = 12'000;
constexpr double kGoalRestedCpuMs = 1;

double cpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double processCpuMs() { return cpuMs(CLOCK_PROCESS_CPUTIME_ID); }

// The CPU time of all the process's threads but the calling one. (Its own is
// read first: what it spends between the two readings counts, so a few
// nanoseconds too much rather than too little.)
double othersCpuMs() {
    const double own = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    return processCpuMs() - own;
}

// The program's armed timers: every active QTimer the window owns.
int armedTimers(QWidget& window) {
    int armed = 0;
    for (const QTimer* timer : window.findChildren<QTimer*>()) armed += timer->isActive() ? 1 : 0;
    return armed;
}

// Voluntary context switches of all the process's threads but `except`:
// each is a thread going to sleep, so each is one wake-up later.
long long wakeUps(pid_t except) {
    long long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task.toInt() == except) continue;
        QFile status(tasks.filePath(task) + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly)) continue;  // a thread that just ended
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:")) total += line.mid(24).trimmed().toLongLong();
        }
    }
    return total;
}

struct Quiet {
    double cpuMs = 0;
    int armed = 0;
    double wakeUps = 0;
};

// Lets the event loop run undisturbed for kQuietMs.
Quiet stayQuiet(QWidget& window) {
    Quiet quiet;
    quiet.armed = armedTimers(window);
    QEventLoop loop;
    QTimer::singleShot(kQuietMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const double before = processCpuMs();
    loop.exec();
    quiet.cpuMs = processCpuMs() - before;
    quiet.armed = std::max(quiet.armed, armedTimers(window));
    return quiet;
}

// A caret reduced to its least: it paints only its own 2 x 20 pixels, in
// turn black and white, at the rhythm of the edit's cursor.
class BareCaret final : public QWidget {
public:
    explicit BareCaret(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(300, 300, 2, 20);
        connect(&blink_, &QTimer::timeout, this, [this] {
            shown_ = !shown_;
            update();
        });
        blink_.start(QGuiApplication::styleHints()->cursorFlashTime() / 2);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), shown_ ? Qt::black : Qt::white); }

private:
    QTimer blink_;
    bool shown_ = true;
};

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    while (!window.isActiveWindow()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// An input, as the cursor's rest sees it: the mouse moved over the window.
// Returns when it happened.
std::chrono::steady_clock::time_point touch(QWidget& window) {
    const QPointF at(300, 300);
    QMouseEvent moved(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &moved);
    return std::chrono::steady_clock::now();
}

// Runs the event loop until `deadline`.
void waitUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The stretch of kQuietMs from kRestedFromMs after `input` on, with the
// event loop running and nothing of the benchmark's in it.
Quiet stayRested(QWidget& window, std::chrono::steady_clock::time_point input) {
    waitUntil(input + std::chrono::milliseconds(kRestedFromMs));
    Quiet quiet;
    quiet.armed = armedTimers(window);
    QEventLoop loop;
    std::thread watcher([&] {
        const pid_t self = gettid();
        // The main thread goes to sleep in its event loop meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const long long woken = wakeUps(self);
        const double cpu = othersCpuMs();
        std::this_thread::sleep_for(std::chrono::milliseconds(kQuietMs));
        quiet.cpuMs = othersCpuMs() - cpu;
        quiet.wakeUps = static_cast<double>(wakeUps(self) - woken);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    watcher.join();
    return quiet;
}

void buildSmallest(support::WindowDriver& driver) {
    driver.setCounts(1, 1);
    driver.clickBuild();
    while (driver.buildTimer()->isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void printPhase(const std::string& name, const std::vector<Quiet>& runs, bool ours) {
    const bench::Summary c = bench::summarizeOf(runs, &Quiet::cpuMs);
    const bench::Summary a = bench::summarizeOf(runs, &Quiet::armed);
    if (!ours) {
        bench::printRow({"idle, " + name + ": CPU in 10 s", c, "ms", 2, "", bench::Verdict::Info});
        return;
    }
    bench::printRow({"idle " + name + ": timers armed", a, "", 0, "0", bench::verdict(a.max == 0)});
    // While the cursor blinks the process costs what its stock controls cost,
    // the row below them; the goal is the rested rows'.
    bench::printRow({"idle " + name + ": CPU in 10 s", c, "ms", 2, "", bench::Verdict::Info});
}

void printRested(const std::string& name, const std::vector<Quiet>& runs) {
    const bench::Summary c = bench::summarizeOf(runs, &Quiet::cpuMs);
    const bench::Summary w = bench::summarizeOf(runs, &Quiet::wakeUps);
    bench::printRow({"rested " + name + ": wake-ups in 10 s", w, "", 0, "0", bench::verdict(w.max == 0)});
    bench::printRow(
        {"rested " + name + ": CPU in 10 s", c, "ms", 2, "<= 1 ms", bench::verdict(c.max <= kGoalRestedCpuMs)});
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // As in the program.
    std::optional<CaretRest> caretRest(std::in_place);
    support::WindowDriver driver;
    driver.show();

    std::vector<Quiet> before, restedBefore;
    for (int i = 0; i < kRuns; ++i) {
        const auto input = touch(driver.window);
        before.push_back(stayQuiet(driver.window));
        restedBefore.push_back(stayRested(driver.window, input));
    }
    std::vector<Quiet> after, restedAfter;
    for (int i = 0; i < kRuns; ++i) {
        // Typing the counts and clicking are input too: the last one counts.
        buildSmallest(driver);
        // The click took the focus to the button; as before it, the floor
        // edit has it, its cursor blinking.
        driver.floorEdit()->setFocus();
        const auto input = touch(driver.window);
        after.push_back(stayQuiet(driver.window));
        // Begins later than 12 s after the input, once the 10 s above are over.
        restedAfter.push_back(stayRested(driver.window, input));
    }

    // The same stock controls with nothing behind them, for comparison; as
    // stock controls, without the cursor's rest.
    caretRest.reset();
    driver.window.hide();
    bench::StockWindow controls;
    showActive(controls);
    std::vector<Quiet> alone;
    for (int i = 0; i < kRuns; ++i) alone.push_back(stayQuiet(controls));

    // The least a blinking caret costs here, in an empty window.
    controls.hide();
    QWidget empty;
    empty.resize(720, 640);
    BareCaret caret(&empty);
    showActive(empty);
    std::vector<Quiet> bare;
    for (int i = 0; i < kRuns; ++i) bare.push_back(stayQuiet(empty));

    printPhase("before the first click", before, true);
    printPhase("after a construction", after, true);
    printRested("before the first click", restedBefore);
    printRested("after a construction", restedAfter);
    printPhase("its controls alone", alone, false);
    printPhase("a bare caret blinking", bare, false);
    return 0;
}
