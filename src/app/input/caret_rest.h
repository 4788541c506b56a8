// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>

namespace tervika {

// Rests the text cursor while nobody uses the program: after a while without
// keyboard or mouse input the cursor stops blinking and stays shown, so that
// an idle window no longer wakes the processor; the next input starts the
// blinking again. It does so through the application's cursor flash time,
// which every edit follows at once (a flash time of 0 means a cursor that is
// shown and does not blink), and gives back the desktop's flash time on
// input, so a user who turned blinking off keeps it off.
//
// One per application, made after the application object. Apart from its
// timer, which is armed only while the cursor blinks, it costs a clock
// reading per input event.
class CaretRest final : public QObject {
public:
    static constexpr std::chrono::milliseconds kIdleTime{10'000};

    explicit CaretRest(std::chrono::milliseconds idleTime = kIdleTime);
    ~CaretRest() override;
    CaretRest(const CaretRest&) = delete;
    CaretRest& operator=(const CaretRest&) = delete;

    // Whether the cursor rests now.
    bool resting() const { return resting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void idleTimeUp();
    void rest();
    void wake();

    const std::chrono::milliseconds idleTime_;
    QTimer timer_;
    QElapsedTimer sinceInput_;
    bool resting_ = false;
    int desktopFlashTime_ = 0;  // kept while resting
};

}  // namespace tervika
