// What the program does while nothing is being built: before the first
// click and after a construction has ended. No timer of the program's may be
// armed then, and the process should hardly use the CPU. The same stock
// controls alone, with nothing behind them, are measured for comparison.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "figures.h"
#include "main_window_driver.h"
#include "stock_controls.h"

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

void buildSmallest(bench::MainWindowDriver& driver) {
    driver.setCounts(1, 1);
    driver.clickBuild();
    while (driver.buildTimer().isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void printPhase(const char* name, const std::vector<Quiet>& runs, bool ours) {
    std::vector<double> cpu, armed;
    for (const Quiet& q : runs) {
        cpu.push_back(q.cpuMs);
        armed.push_back(q.armed);
    }
    const bench::Summary c = bench::summarize(cpu);
    const bench::Summary a = bench::summarize(armed);
    if (!ours) {
        bench::printRow({std::string("idle, ") + name + ": CPU in 10 s", c, "ms", 2, "", bench::Verdict::Info});
        return;
    }
    bench::printRow({std::string("idle ") + name + ": timers armed", a, "", 0, "0", bench::verdict(a.max == 0)});
    bench::printRow({std::string("idle ") + name + ": CPU in 10 s", c, "ms", 2, "< 10 ms",
                     bench::verdict(c.max < kGoalCpuMs)});
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bench::MainWindowDriver driver;

    std::vector<Quiet> before;
    for (int i = 0; i < kRuns; ++i) before.push_back(stayQuiet(driver.window()));
    std::vector<Quiet> after;
    for (int i = 0; i < kRuns; ++i) {
        buildSmallest(driver);
        after.push_back(stayQuiet(driver.window()));
    }

    // The same stock controls with nothing behind them, for comparison.
    driver.window().hide();
    QWidget controls;
    controls.resize(720, 640);
    bench::addStockControls(controls);
    controls.show();
    controls.activateWindow();
    while (!controls.isActiveWindow()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::vector<Quiet> alone;
    for (int i = 0; i < kRuns; ++i) alone.push_back(stayQuiet(controls));

    printPhase("before the first click", before, true);
    printPhase("after a construction", after, true);
    printPhase("its controls alone", alone, false);
    return 0;
}
