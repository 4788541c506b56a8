// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// The cost of one tick of a 4 floors x 5 windows construction: the state
// step, the painter, and the repaint of the region it changed, for each kind
// of piece. Each iteration builds afresh up to the piece without the clock
// running, then times that one tick.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "aggregate_collector.h"
#include "figures.h"
#include "paint_recorder.h"
#include "window/imgout.h"
#include "window_driver.h"

namespace {

using tervika::TBuildSpace;

using tervika::Construction;

constexpr int kFloors = 4;
constexpr int kWindows = 5;
constexpr double kGoalMicroseconds = 50;

struct Piece {
    const char* name;
    const char* label;
    int tick;  // which tick of the construction paints it, from 1
    Construction::Step step;
};

// Tick 1 paints floor 0, below the picture; floors 1 to 4 follow, then the
// roof, the 20 windows and the sun.
constexpr Piece kPieces[] = {
    {"floor", "a floor", 2, Construction::Step::Floor},
    {"roof", "the roof", 6, Construction::Step::Roof},
    {"window", "a window", 7, Construction::Step::Window},
    {"finale", "the sun finale", 27, Construction::Step::Finale},
};

double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double greatest(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void timeOneTick(benchmark::State& state, support::WindowDriver& driver, support::PaintRecorder& area,
                 const Piece& piece) {
    using Clock = std::chrono::steady_clock;
    TBuildSpace& window = driver.window;
    double painted = 0;
    for (auto _ : state) {
        driver.clickBuild();
        for (int i = 1; i < piece.tick; ++i) window.BuildTimerTimer();
        support::WindowDriver::repaintNow();
        if (window.construction().nextStep() != piece.step) {
            state.SkipWithError("the construction is not where this piece is painted");
            break;
        }
        area.reset();

        const Clock::time_point start = Clock::now();
        window.BuildTimerTimer();
        support::WindowDriver::repaintNow();
        const Clock::time_point end = Clock::now();

        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        painted += static_cast<double>(area.pixels());
    }
    state.counters["area"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    support::WindowDriver driver;
    driver.show();
    driver.setCounts(kFloors, kWindows);
    support::PaintRecorder area(*driver.picture());

    for (const Piece& piece : kPieces) {
        benchmark::RegisterBenchmark(
            piece.name, [&driver, &area, &piece](benchmark::State& state) { timeOneTick(state, driver, area, piece); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(300)
            ->Repetitions(15)
            ->ReportAggregatesOnly(true)
            ->ComputeStatistics("min", least)
            ->ComputeStatistics("max", greatest);
    }
    bench::AggregateCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    const double picturePixels = static_cast<double>(driver.picture()->width()) * driver.picture()->height();
    for (const Piece& piece : kPieces) {
        const auto& result = collector.result(piece.name);
        bench::printRow({std::string("one tick: ") + piece.label, result.time, "us", 1, "<= 50 us",
                         bench::verdict(result.time.median <= kGoalMicroseconds)});
        bench::Summary share = result.counters.at("area");
        share = {share.median * 100 / picturePixels, share.min * 100 / picturePixels, share.max * 100 / picturePixels};
        bench::printRow({"  repainted, of the picture", share, "%", 1, "", bench::Verdict::Info});
    }
    return 0;
}
