// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// Start-up and peak memory of whole processes: the program, the same stock
// controls with nothing behind them, and an empty window of the same size,
// started in turn, round after round. Each is timed from the moment it is
// spawned to the moment its window has been shown, as reported by the
// preloaded shown_probe; the peak resident size comes from wait4.
//
// The program and the stock controls are started back to back in every
// round, in turns first and second, and the figure judged is the median of
// the ratios of those pairs: a pair shares the machine's state of the moment
// (caches, other load), so its ratio is steadier than a ratio of medians.
// How many rounds, and why, is in bench/README.md.
//
//   startup_bench <libshown_probe.so> <tervika> <comparison_window>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures.h"

extern char** environ;

namespace {

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 150;
constexpr int kShowTimeoutMs = 20'000;
// A pause before each start, so that it does not overlap the previous
// process's teardown (its X resources freed by the server, its memory given
// back): without it each start took ~40 ms longer, more so after a larger
// window, and the order within a pair showed in the ratio.
constexpr useconds_t kSettleUs = 100'000;

struct Start {
    double shownMs = 0;  // from spawn to shown
    double cpuMs = 0;    // CPU time until shown
    double peakMiB = 0;
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Everything the child writes on standard output, until it closes it.
std::string readAll(int fd, pid_t child) {
    std::string out;
    std::array<char, 256> buffer{};
    pollfd waiting{fd, POLLIN, 0};
    while (poll(&waiting, 1, kShowTimeoutMs) > 0) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n <= 0) return out;
        out.append(buffer.data(), static_cast<std::size_t>(n));
    }
    kill(child, SIGKILL);
    return out;
}

class Launcher {
public:
    explicit Launcher(const std::string& probe) : preload_("LD_PRELOAD=" + probe) {
        for (char** e = environ; *e != nullptr; ++e) {
            if (std::string(*e).rfind("LD_PRELOAD=", 0) != 0) environment_.push_back(*e);
        }
        environment_.push_back(preload_.data());
        environment_.push_back(nullptr);
    }

    Start run(std::vector<std::string> command) {
        std::vector<char*> argv;
        for (std::string& word : command) argv.push_back(word.data());
        argv.push_back(nullptr);

        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

        pid_t child = 0;
        const long long spawned = monotonicNs();
        const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment_.data());
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (failed != 0) {
            close(out[0]);
            throw std::runtime_error("cannot start " + command[0]);
        }
        const std::string said = readAll(out[0], child);
        close(out[0]);

        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        long long shown = 0;
        long long cpu = 0;
        if (std::sscanf(said.c_str(), "shown %lld %lld", &shown, &cpu) != 2) {
            throw std::runtime_error(command[0] + " never reported its window shown");
        }
        return {static_cast<double>(shown - spawned) / 1e6, static_cast<double>(cpu) / 1e6,
                static_cast<double>(usage.ru_maxrss) / 1024};
    }

private:
    std::string preload_;
    std::vector<char*> environment_;
};

enum Kind { kProgram, kControls, kEmpty, kKinds };

// Keeps this process and the ones it starts on the last processor, so that
// the X server has the others: a start then does not wait for the server, or
// move between processors halfway, by chance. This halved the spread of the
// pairs' ratios on a 2-processor machine.
void keepToLastProcessor() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) return;
    int last = CPU_SETSIZE - 1;
    while (!CPU_ISSET(last, &allowed)) --last;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(last, &one);
    sched_setaffinity(0, sizeof one, &one);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <libshown_probe.so> <tervika> <comparison_window>\n", argv[0]);
        return 2;
    }
    const std::array<std::vector<std::string>, kKinds> commands{{
        {argv[2]},
        {argv[3], "controls"},
        {argv[3], "empty"},
    }};

    keepToLastProcessor();
    try {
        Launcher launcher(argv[1]);
        std::array<std::vector<double>, kKinds> shown, peak;
        std::vector<double> ratio, cpuRatio, extra;
        for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
            std::array<Start, kKinds> starts;
            // The pair back to back, each of the two first in turn; the empty window last.
            const bool programFirst = round % 2 == 0;
            for (const int kind : {programFirst ? kProgram : kControls, programFirst ? kControls : kProgram, kEmpty}) {
                usleep(kSettleUs);
                starts[kind] = launcher.run(commands[kind]);
            }
            if (round < kWarmUpRounds) continue;
            for (int kind = 0; kind < kKinds; ++kind) {
                shown[kind].push_back(starts[kind].shownMs);
                peak[kind].push_back(starts[kind].peakMiB);
            }
            ratio.push_back(starts[kProgram].shownMs / starts[kControls].shownMs);
            cpuRatio.push_back(starts[kProgram].cpuMs / starts[kControls].cpuMs);
            extra.push_back(starts[kProgram].peakMiB - starts[kControls].peakMiB);
        }

        using bench::printRow;
        using bench::summarize;
        const bench::Summary r = summarize(ratio);
        const bench::Summary e = summarize(extra);
        printRow({"start-up: the program", summarize(shown[kProgram]), "ms", 1, "", bench::Verdict::Info});
        printRow({"start-up: its controls alone", summarize(shown[kControls]), "ms", 1, "", bench::Verdict::Info});
        printRow({"start-up: an empty window", summarize(shown[kEmpty]), "ms", 1, "", bench::Verdict::Info});
        printRow({"start-up: program / controls", r, "x", 3, "<= 1.00", bench::verdict(r.median <= 1.00)});
        printRow({"  the median's 95 % interval", bench::medianInterval(ratio), "x", 3, "", bench::Verdict::Info});
        printRow({"  the middle 80 % of the pairs", bench::middleRange(ratio, 0.8), "x", 3, "", bench::Verdict::Info});
        printRow({"  CPU until shown, program / controls", summarize(cpuRatio), "x", 3, "", bench::Verdict::Info});
        printRow({"peak RSS: the program", summarize(peak[kProgram]), "MiB", 2, "", bench::Verdict::Info});
        printRow({"peak RSS: its controls alone", summarize(peak[kControls]), "MiB", 2, "", bench::Verdict::Info});
        printRow({"peak RSS: an empty window", summarize(peak[kEmpty]), "MiB", 2, "", bench::Verdict::Info});
        printRow({"peak RSS: program - controls", e, "MiB", 2, "<= 2 MiB", bench::verdict(e.median <= 2)});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
