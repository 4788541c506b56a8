// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QObject>

#include <chrono>
#include <vector>

namespace bench {

// Notes the moment each timer event reaches a timer, before the timer tells
// anyone of it.
class TickStamps final : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    explicit TickStamps(QObject& timer) : QObject(&timer) { timer.installEventFilter(this); }

    const std::vector<Clock::time_point>& stamps() const { return stamps_; }
    void clear() { stamps_.clear(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) stamps_.push_back(Clock::now());
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<Clock::time_point> stamps_;
};

}  // namespace bench
