// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "session_endings.h"

#include <csignal>

#include "quit_on_signal.h"

// The session's end comes as SIGTERM, Ctrl+C as SIGINT, a closed terminal as
// SIGHUP.
struct SessionEndings::Watch {
    QuitOnSignal quitOnSignal{SIGTERM, SIGINT, SIGHUP};
};

SessionEndings::SessionEndings() : watch_(std::make_unique<Watch>()) {}

SessionEndings::~SessionEndings() = default;
