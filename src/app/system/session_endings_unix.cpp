// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/session_endings.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>
#include <vector>

namespace tervika {

namespace {

// The session's end comes as SIGTERM, Ctrl+C as SIGINT, a closed terminal as
// SIGHUP.
constexpr int kEndings[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's write end, for the handler.
volatile std::sig_atomic_t g_writeEnd = -1;

void onSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a signal that ends the loop.
    [[maybe_unused]] const ssize_t written = write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

// The handler only writes the signal to a pipe; the event loop reads it and
// ends every running loop, a modal dialog's included. A signal that was
// ignored when the program started (nohup, a background job) stays ignored.
struct SessionEndings::Watch {
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    int pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::vector<std::pair<int, struct sigaction>> previous;
};

SessionEndings::Watch::Watch() {
    if (pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    g_writeEnd = pipe[1];
    notifier = std::make_unique<QSocketNotifier>(pipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] {
        unsigned char drained[64];
        while (read(pipe[0], drained, sizeof drained) > 0) {
        }
        QCoreApplication::exit(0);
    });

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kEndings) {
        struct sigaction before {};
        sigaction(signalNumber, nullptr, &before);
        if (before.sa_handler == SIG_IGN) continue;
        sigaction(signalNumber, &action, &before);
        previous.emplace_back(signalNumber, before);
    }
}

SessionEndings::Watch::~Watch() {
    for (const auto& [signalNumber, before] : previous) sigaction(signalNumber, &before, nullptr);
    notifier.reset();
    g_writeEnd = -1;
    close(pipe[0]);
    close(pipe[1]);
}

SessionEndings::SessionEndings() : watch_(std::make_unique<Watch>()) {}

SessionEndings::~SessionEndings() = default;

void endProgram() { QCoreApplication::exit(0); }

}  // namespace tervika
