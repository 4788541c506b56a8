// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

// Sorts its own by-value copy, so the caller's order is kept; after that the ends are the least
// and greatest.
Summary summarize(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const double median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    return {median, samples.front(), samples.back()};
}

Summary medianInterval(std::vector<double> samples) {
    if (samples.empty()) return {};
    const Summary whole = summarize(samples);
    // The sort inside summarize touched only its copy, and the ranks below index this one.
    std::sort(samples.begin(), samples.end());
    // The count below the median is binomial(n, 1/2); 1.96 standard deviations
    // of it either side of n/2 bound the interval.
    const double n = static_cast<double>(samples.size());
    const double half = 1.96 * std::sqrt(n) / 2;
    // Ranks are zero-based. For 20 samples half is about 4.38, giving indexes 5 and 14; for 3
    // samples the ranks -1 and 3 are clamped to 0 and 2, so the bounds become the full range.
    const auto at = [&](double rank) {
        const double clamped = std::clamp(rank, 0.0, n - 1);
        return samples[static_cast<std::size_t>(clamped)];
    };
    return {whole.median, at(std::floor(n / 2 - half)), at(std::ceil(n / 2 + half) - 1)};
}

Summary middleRange(std::vector<double> samples, double share) {
    if (samples.empty()) return {};
    const Summary whole = summarize(samples);
    std::sort(samples.begin(), samples.end());
    const double last = static_cast<double>(samples.size() - 1);
    // Half of what is left out goes at each end: 11 samples and a share of 0.8 give indexes 1 and
    // 9. A share from 0 to 1 keeps both indexes inside the vector.
    const double cut = (1 - share) / 2;
    return {whole.median, samples[static_cast<std::size_t>(std::lround(last * cut))],
            samples[static_cast<std::size_t>(std::lround(last * (1 - cut)))]};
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
    // The strings from number live until the call ends, so their c_str pointers stay valid.
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", row.figure.c_str(), number(row.value.median, row).c_str(),
                number(row.value.min, row).c_str(), number(row.value.max, row).c_str(),
                row.goal.empty() ? "-" : row.goal.c_str(), verdictText(row.met));
    // Output to a pipe is block-buffered; flushing hands over each row as it is printed.
    std::fflush(stdout);
}

}  // namespace bench
