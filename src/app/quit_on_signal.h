// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QSocketNotifier;

// While it lives, each of the given signals ends the program as closing the
// window does: every running event loop ends, a modal dialog's included, and
// the program goes on from where it started the main loop. The handler only
// writes the signal to a pipe; the event loop reads it and ends. A signal
// that was ignored when the program started (nohup, a background job) stays
// ignored. One at a time; needs the application object.
class QuitOnSignal {
public:
    explicit QuitOnSignal(std::initializer_list<int> signalNumbers);
    ~QuitOnSignal();
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;

private:
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::vector<std::pair<int, struct sigaction>> previous_;
};
