// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "figures.h"

#include <algorithm>
#include <cstdio>

namespace bench {

Summary summarize(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const double median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {median, samples.front(), samples.back()};
}

namespace {

std::string number(double value, const Row& row) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", row.decimals, value);
    return row.unit.empty() ? std::string(text) : std::string(text) + ' ' + row.unit;
}

const char* verdictText(Verdict v) {
    switch (v) {
        case Verdict::Met: return "yes";
        case Verdict::Missed: return "NO";
        case Verdict::Info: break;
    }
    return "";
}

}  // namespace

void printRow(const Row& row) {
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", row.figure.c_str(), number(row.value.median, row).c_str(),
                number(row.value.min, row).c_str(), number(row.value.max, row).c_str(),
                row.goal.empty() ? "-" : row.goal.c_str(), verdictText(row.met));
    std::fflush(stdout);
}

}  // namespace bench
