// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "aggregate_collector.h"

namespace bench {

namespace {

// Which field of a Summary an aggregate's name fills.
double* field(Summary& s, const std::string& aggregate) {
    if (aggregate == "median") return &s.median;
    if (aggregate == "min") return &s.min;
    if (aggregate == "max") return &s.max;
    return nullptr;
}

}  // namespace

void AggregateCollector::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate) continue;
        Result& result = results_[run.run_name.function_name];
        if (double* time = field(result.time, run.aggregate_name)) *time = run.GetAdjustedRealTime();
        for (const auto& [name, counter] : run.counters) {
            if (double* value = field(result.counters[name], run.aggregate_name)) *value = counter.value;
        }
    }
}

}  // namespace bench
