// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// A construction of 1 floor and 1,000,000 windows on the program's picture,
// its ticks driven directly one after another, each with its repaint: the
// time per tick should not grow along the way, nor the resident memory.
// Five such constructions, one after another on the same picture.
#include <QApplication>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/construction.h"
#include "figures.h"
#include "window/imgout.h"
#include "window_driver.h"

namespace {

using tervika::ImgOut;

constexpr int kWindows = 1'000'000;
constexpr int kBlocks = 10;
constexpr int kTicksPerBlock = kWindows / kBlocks;
constexpr double kFlatRatio = 1.25;
constexpr int kRuns = 5;

double residentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

// One construction, ticked to its end.
struct Run {
    long long ticks = 0;
    double perTickUs = 0;    // median over its blocks
    double lastToFirst = 0;  // the last block's time per tick against the first's
    double growthKiB = 0;    // resident size after the last block less after the first
};

Run runOnce(ImgOut& picture) {
    tervika::Construction construction;
    const std::string windows = std::to_string(kWindows);
    bool runsOn = construction.click(picture, {.floors = "1", .windows = windows});

    using Clock = std::chrono::steady_clock;
    std::vector<double> perTickUs;
    std::vector<double> residents;
    Run run;
    while (runsOn) {
        const Clock::time_point start = Clock::now();
        int inBlock = 0;
        for (; inBlock < kTicksPerBlock && runsOn; ++inBlock) {
            runsOn = construction.tick(picture);
            support::WindowDriver::repaintNow();
        }
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        run.ticks += inBlock;
        if (inBlock == kTicksPerBlock) {
            perTickUs.push_back(us / inBlock);
            residents.push_back(residentKiB());
        }
    }
    if (perTickUs.size() < 2) {
        throw std::runtime_error("the construction ended after " + std::to_string(run.ticks) + " ticks");
    }
    run.perTickUs = bench::summarize(perTickUs).median;
    run.lastToFirst = perTickUs.back() / perTickUs.front();
    run.growthKiB = residents.back() - residents.front();
    return run;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ImgOut picture(nullptr);
    picture.resize(600, 620);
    picture.show();
    while (picture.windowHandle() == nullptr || !picture.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::vector<double> perTick, ratios, growths;
    long long ticks = 0;
    try {
        for (int i = 0; i < kRuns; ++i) {
            const Run run = runOnce(picture);
            ticks = run.ticks;
            perTick.push_back(run.perTickUs);
            ratios.push_back(run.lastToFirst);
            growths.push_back(run.growthKiB);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "long_run_bench: %s\n", error.what());
        return 1;
    }

    const bench::Summary ratio = bench::summarize(ratios);
    const bench::Summary growth = bench::summarize(growths);
    char ticksText[64];
    std::snprintf(ticksText, sizeof ticksText, "long run: %lld ticks, per tick", ticks);
    bench::printRow({ticksText, bench::summarize(perTick), "us", 2, "flat", bench::Verdict::Info});
    bench::printRow(
        {"  last / first block of 100,000", ratio, "x", 2, "<= 1.25", bench::verdict(ratio.median <= kFlatRatio)});
    bench::printRow({"  resident growth, first to last block", growth, "KiB", 0, "0", bench::verdict(growth.max <= 0)});
    return 0;
}
