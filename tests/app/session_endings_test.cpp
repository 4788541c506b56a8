// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/session_endings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using tervika::SessionEndings;

// Raises real signals in the test process and checks that a living SessionEndings turns them into
// a normal end of the Qt event loops. The second test compares handlers before, during and after
// the object's lifetime, so it must restore SIGHUP itself.
class SessionEndingsTest : public testing::TestWithParam<int> {};

// Raised from within a nested event loop, as a modal dialog runs one: both
// loops end, the outer one with 0.
TEST_P(SessionEndingsTest, EndsEveryRunningEventLoopWithZero) {
    const SessionEndings endings;
    QTimer notEnded;
    notEnded.setSingleShot(true);
    QObject::connect(&notEnded, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    // If the signal ends nothing, this timer ends the loop with 99 after 5 seconds, so the test
    // fails instead of hanging.
    notEnded.start(5000);
    bool nestedEnded = false;
    QTimer::singleShot(0, [&] {
        QEventLoop nested;
        QTimer::singleShot(0, [&] { std::raise(GetParam()); });
        nested.exec();
        nestedEnded = true;
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(nestedEnded);
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndingsTest, testing::Values(SIGTERM, SIGINT, SIGHUP));

void (*handlerOf(int signalNumber))(int) {
    // With a null new action sigaction only reports the current one, so looking changes nothing.
    struct sigaction now {};
    sigaction(signalNumber, nullptr, &now);
    return now.sa_handler;
}

TEST(SessionEndings, LeaveAnIgnoredSignalIgnoredAndPutTheOthersBackWhenGone) {
    const auto termBefore = handlerOf(SIGTERM);
    const auto quitBefore = handlerOf(SIGQUIT);
    // Must come before the object is built, which has to find SIGHUP already ignored.
    const auto hupBefore = std::signal(SIGHUP, SIG_IGN);
    {
        const SessionEndings endings;
        EXPECT_NE(handlerOf(SIGTERM), termBefore);
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
        EXPECT_EQ(handlerOf(SIGQUIT), quitBefore);
    }
    EXPECT_EQ(handlerOf(SIGTERM), termBefore);
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    std::signal(SIGHUP, hupBefore);
}

}  // namespace
