// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "input/caret_rest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace tervika {

namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        // Coming back to the window with the keyboard (the window manager
        // takes those keys) counts as input too.
        case QEvent::WindowActivate: return true;
        default: return false;
    }
}

}  // namespace

CaretRest::CaretRest(std::chrono::milliseconds idleTime) : idleTime_(idleTime) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &CaretRest::idleTimeUp);
    QCoreApplication::instance()->installEventFilter(this);
    // The start counts as input.
    sinceInput_.start();
    timer_.start(idleTime_);
}

CaretRest::~CaretRest() {
    if (resting_) wake();
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event) {
    if (isInput(event->type())) {
        // Only the time is noted here; the timer, when it ends, looks at how
        // long ago that was, so input costs no timer restart.
        sinceInput_.restart();
        if (resting_) wake();
        if (!timer_.isActive()) timer_.start(idleTime_);
    }
    return QObject::eventFilter(watched, event);
}

void CaretRest::idleTimeUp() {
    const auto idle = std::chrono::milliseconds(sinceInput_.elapsed());
    if (idle < idleTime_) {
        timer_.start(idleTime_ - idle);
    } else {
        rest();
    }
}

void CaretRest::rest() {
    QStyleHints* hints = QGuiApplication::styleHints();
    desktopFlashTime_ = hints->cursorFlashTime();
    resting_ = true;
    // An edit that is told of a new flash time shows its cursor and starts
    // its blink timer again only for a flash time of 2 ms or more.
    if (desktopFlashTime_ != 0) hints->setCursorFlashTime(0);
}

void CaretRest::wake() {
    resting_ = false;
    if (desktopFlashTime_ != 0) QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime_);
}

}  // namespace tervika
