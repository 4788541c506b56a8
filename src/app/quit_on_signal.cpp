// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

// The pipe's write end, for the handler.
volatile std::sig_atomic_t g_writeEnd = -1;

void onSignal(int signalNumber) {
    // write can change errno, which the code that the signal interrupted may be about to read.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a signal that ends the loop.
    [[maybe_unused]] const ssize_t written = write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

QuitOnSignal::QuitOnSignal(std::initializer_list<int> signalNumbers) {
    // Non-blocking at both ends: the handler's write must not stall, and the draining read must
    // fail once the pipe is empty instead of waiting.
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    // Set before any handler is installed below, so that onSignal finds a descriptor to write to.
    g_writeEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char drained[64];
        while (read(pipe_[0], drained, sizeof drained) > 0) {
        }
        QCoreApplication::exit(0);
    });

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : signalNumbers) {
        struct sigaction before {};
        sigaction(signalNumber, nullptr, &before);
        // A signal skipped here also stays out of previous_, so the destructor leaves it alone.
        if (before.sa_handler == SIG_IGN) continue;
        sigaction(signalNumber, &action, &before);
        previous_.emplace_back(signalNumber, before);
    }
}

QuitOnSignal::~QuitOnSignal() {
    // The old handlers go back first, so that no new signal reaches onSignal while the pipe is
    // taken down; the notifier then goes before the descriptor it watches is closed.
    for (const auto& [signalNumber, before] : previous_) sigaction(signalNumber, &before, nullptr);
    notifier_.reset();
    g_writeEnd = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}
