// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <utility>
#include <vector>

// A figure measured over repeated runs, and its row in the benchmark table.
namespace bench {

struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
};

// The median (the mean of the middle two for an even count), least and
// greatest of `samples`; all zero when there are none.
Summary summarize(std::vector<double> samples);

// The median of `samples` between the bounds of its 95 % confidence interval,
// from the order statistics (no assumption about the distribution): the
// median lies between the returned min and max in 95 of 100 such runs.
Summary medianInterval(std::vector<double> samples);

// The median of `samples` between the bounds of the middle `share` of them,
// e.g. the 10th and 90th percentiles for 0.8: a spread that one stray run
// does not decide.
Summary middleRange(std::vector<double> samples, double share);

// The summary of one field over a set of runs: summarizeOf(runs, &Run::cpuMs).
template <typename Run, typename Value>
Summary summarizeOf(const std::vector<Run>& runs, Value Run::*field) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const Run& run : runs) values.push_back(static_cast<double>(run.*field));
    return summarize(std::move(values));
}

enum class Verdict { Info, Met, Missed };

inline Verdict verdict(bool met) { return met ? Verdict::Met : Verdict::Missed; }

struct Row {
    std::string figure;
    Summary value;
    std::string unit;  // "us", "ms", "MiB", "%", "x", ... appended to each number
    int decimals = 1;
    std::string goal;  // empty for a figure shown for reading only
    Verdict met = Verdict::Info;
};

// One line on standard output, its fields separated by tabs:
// figure, median, min, max, goal, met. script/bench lines them up.
void printRow(const Row& row);

}  // namespace bench
