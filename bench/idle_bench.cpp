// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// What the program does while nothing is being built: before the first
// click and after a construction has ended. No timer of the program's may be
// armed then, and the process should hardly use the CPU. The same stock
// controls alone, with nothing behind them, are measured for comparison, and
// so is the least that any blinking caret can cost on this machine: a 2 x 20
// pixel widget that changes colour at the same rhythm and paints nothing else.
#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "figures.h"
#include "stock_window.h"
#include "window_driver.h"

namespace {

constexpr int kRuns = 3;
constexpr int kQuietMs = 10'000;
constexpr double kGoalCpuMs = 10;

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The program's armed timers: every active QTimer the window owns.
int armedTimers(QWidget& window) {
    int armed = 0;
    for (const QTimer* timer : window.findChildren<QTimer*>()) armed += timer->isActive() ? 1 : 0;
    return armed;
}

struct Quiet {
    double cpuMs = 0;
    int armed = 0;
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
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), shown_ ? Qt::black : Qt::white);
    }

private:
    QTimer blink_;
    bool shown_ = true;
};

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    while (!window.isActiveWindow()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void buildSmallest(support::WindowDriver& driver) {
    driver.setCounts(1, 1);
    driver.clickBuild();
    while (driver.buildTimer()->isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void printPhase(const std::string& name, const std::vector<Quiet>& runs, bool ours) {
    std::vector<double> cpu, armed;
    for (const Quiet& q : runs) {
        cpu.push_back(q.cpuMs);
        armed.push_back(q.armed);
    }
    const bench::Summary c = bench::summarize(cpu);
    const bench::Summary a = bench::summarize(armed);
    if (!ours) {
        bench::printRow({"idle, " + name + ": CPU in 10 s", c, "ms", 2, "", bench::Verdict::Info});
        return;
    }
    bench::printRow({"idle " + name + ": timers armed", a, "", 0, "0", bench::verdict(a.max == 0)});
    bench::printRow({"idle " + name + ": CPU in 10 s", c, "ms", 2, "< 10 ms",
                     bench::verdict(c.max < kGoalCpuMs)});
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    support::WindowDriver driver;
    driver.show();

    std::vector<Quiet> before;
    for (int i = 0; i < kRuns; ++i) before.push_back(stayQuiet(driver.window));
    std::vector<Quiet> after;
    for (int i = 0; i < kRuns; ++i) {
        buildSmallest(driver);
        after.push_back(stayQuiet(driver.window));
    }

    // The same stock controls with nothing behind them, for comparison.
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
    printPhase("its controls alone", alone, false);
    printPhase("a bare caret blinking", bare, false);
    return 0;
}
