// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

namespace tervika {

// The periodic timer that drives a construction, seen from the construction.
class TimerSwitch {
public:
    virtual ~TimerSwitch() = default;
    virtual bool isOn() const = 0;
    // From off: the first tick comes one interval later.
    virtual void switchOn() = 0;
    virtual void switchOff() = 0;

protected:
    TimerSwitch() = default;
    TimerSwitch(const TimerSwitch&) = default;
    TimerSwitch& operator=(const TimerSwitch&) = default;
};

}  // namespace tervika
