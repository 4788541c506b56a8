// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>

#include "core/timer_switch.h"

// The construction's timer: a precise 300 ms timer whose ticks stay on their
// grid (Qt schedules each precise timeout from the previous one, not from
// when it was handled).
class ConstructionTimer final : public QTimer, public tervika::TimerSwitch {
public:
    static constexpr int kIntervalMs = 300;

    explicit ConstructionTimer(QObject* parent) : QTimer(parent) {
        setTimerType(Qt::PreciseTimer);
        setInterval(kIntervalMs);
    }

    bool isOn() const override { return isActive(); }
    void switchOn() override { start(); }
    void switchOff() override { stop(); }
};
