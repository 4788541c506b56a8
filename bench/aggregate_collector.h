// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "figures.h"

namespace bench {

// Takes Google Benchmark's results instead of printing them: for each
// benchmark, the median, min and max over its repetitions of the time per
// iteration (in the benchmark's unit) and of each counter.
class AggregateCollector final : public benchmark::BenchmarkReporter {
public:
    struct Result {
        Summary time;
        std::map<std::string, Summary> counters;
    };

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

    // Throws when the benchmark has not reported.
    const Result& result(const std::string& name) const { return results_.at(name); }

private:
    std::map<std::string, Result> results_;
};

}  // namespace bench
