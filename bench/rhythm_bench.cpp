// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// The rhythm of a real 4 floors x 5 windows construction under the
// program's own timer: where each of its 27 ticks falls against the grid of
// 300 ms steps from the click.
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "figures.h"
#include "tick_stamps.h"
#include "window_driver.h"

namespace {

using tervika::TBuildSpace;

constexpr int kFloors = 4;
constexpr int kWindows = 5;
constexpr int kTicks = (kFloors + 1) + 1 + kFloors * kWindows + 1;  // floors 0 to 4, roof, windows, sun
constexpr int kRuns = 3;
constexpr double kGridToleranceMs = 5;

using Ms = std::chrono::duration<double, std::milli>;

struct Run {
    int ticks = 0;
    double worstMs = 0;  // the greatest distance of a tick from its place on the grid
    double driftMs = 0;  // the last tick's distance, signed: positive when late
    double totalS = 0;   // from the click to the last tick
};

Run buildOnce(support::WindowDriver& driver, bench::TickStamps& ticks) {
    ticks.clear();
    driver.clickBuild();
    const auto start = bench::TickStamps::Clock::now();
    while (driver.buildTimer()->isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    Run run;
    run.ticks = static_cast<int>(ticks.stamps().size());
    for (int k = 1; k <= run.ticks; ++k) {
        const double off = Ms(ticks.stamps()[k - 1] - start).count() - k * TBuildSpace::kTickMs;
        run.worstMs = std::max(run.worstMs, std::abs(off));
        run.driftMs = off;
    }
    if (run.ticks > 0) run.totalS = Ms(ticks.stamps().back() - start).count() / 1000;
    return run;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    support::WindowDriver driver;
    driver.show();
    driver.setCounts(kFloors, kWindows);
    bench::TickStamps ticks(*driver.buildTimer());

    std::vector<double> worst, drift, total, counts;
    for (int i = 0; i < kRuns; ++i) {
        const Run run = buildOnce(driver, ticks);
        worst.push_back(run.worstMs);
        drift.push_back(run.driftMs);
        total.push_back(run.totalS);
        counts.push_back(run.ticks);
    }

    const bench::Summary w = bench::summarize(worst);
    const bench::Summary d = bench::summarize(drift);
    const bench::Summary t = bench::summarize(total);
    const bench::Summary n = bench::summarize(counts);
    const double expectedS = kTicks * TBuildSpace::kTickMs / 1000.0;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%d ticks, %.1f s", kTicks, expectedS);

    bench::printRow({"rhythm: ticks per construction", n, "", 0, std::to_string(kTicks),
                     bench::verdict(n.min == kTicks && n.max == kTicks)});
    bench::printRow(
        {"rhythm: worst tick off the grid", w, "ms", 2, "<= 5 ms", bench::verdict(w.max <= kGridToleranceMs)});
    bench::printRow({"rhythm: last tick off the grid", d, "ms", 2, "|drift| <= 5 ms",
                     bench::verdict(std::max(std::abs(d.min), std::abs(d.max)) <= kGridToleranceMs)});
    bench::printRow({"rhythm: click to last tick", t, "s", 3, expected,
                     bench::verdict(std::abs(t.max - expectedS) * 1000 <= kGridToleranceMs &&
                                    std::abs(t.min - expectedS) * 1000 <= kGridToleranceMs)});
    return 0;
}
