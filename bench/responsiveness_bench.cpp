// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

// How long the window stops answering, and how much memory it takes, for the
// largest inputs a user can give it: a 10 MB paste into an edit, a keystroke
// in the edit that holds it, opening and closing the error dialog's details
// for a 1 MB and a 10 MB message, and answering the dialog. A 10 ms timer
// runs throughout; a row's stall is the longest gap between its ticks while
// the input is handled, the dialog shown and answered. Its memory is the peak
// resident size while handling it (the kernel's high-water mark, reset before
// each run) over that of the idle window. Last, 1,000 dialogs in a row: the
// resident size after them against that after the first 50.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dialog/error_dialog.h"
#include "figures.h"
#include "window_driver.h"

namespace {

using tervika::ErrorDialog;

constexpr int kRuns = 3;
constexpr int kTickMs = 10;
constexpr double kGoalStallMs = 500;
constexpr double kGoalPeakMB = 100;
constexpr int kDialogs = 1000;
constexpr int kWarmDialogs = 50;
constexpr double kGoalGrowthKB = 1000;

// A field of /proc/self/status, in kB.
double statusKB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ':', 0) == 0) return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}

// Starts the peak resident size afresh from the present one.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The longest gap between the ticks of a timer that runs while it lives.
class StallWatch {
public:
    StallWatch() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kTickMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.nsecsElapsed() / 1e6);
            clock_.restart();
        });
    }
    void start() {
        longest_ = 0;
        clock_.start();
        timer_.start();
    }
    double stop() {
        timer_.stop();
        return std::max(longest_, clock_.nsecsElapsed() / 1e6);
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    double longest_ = 0;
};

// Answers each error dialog a while after it shows, in the way the current
// plan says.
class Answerer final : public QObject {
public:
    using Plan = std::function<void(QMessageBox&)>;
    Answerer() { qApp->installEventFilter(this); }
    void setPlan(Plan plan, int afterMs) {
        plan_ = std::move(plan);
        afterMs_ = afterMs;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                QTimer::singleShot(afterMs_, box, [this, box] { plan_(*box); });
            }
        }
        return false;
    }

private:
    Plan plan_;
    int afterMs_ = 0;
};

void clickOk(QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }

// Opens the details, closes them, then answers OK, each a while after the other.
void detailsThenOk(QMessageBox& box) {
    QAbstractButton* details = nullptr;
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole) details = button;
    }
    if (details == nullptr) {
        clickOk(box);
        return;
    }
    details->click();
    QTimer::singleShot(300, &box, [&box, details] {
        details->click();
        QTimer::singleShot(100, &box, [&box] { clickOk(box); });
    });
}

struct Run {
    double stallMs = 0;
    double peakMB = 0;
};

// Handles `input` from within the event loop, with the dialogs it opens
// answered by `answerer`.
Run measure(StallWatch& watch, double idleKB, const std::function<void()>& input) {
    resetPeak();
    QEventLoop loop;
    watch.start();
    QTimer::singleShot(3 * kTickMs, [&] {
        input();
        QTimer::singleShot(5 * kTickMs, &loop, &QEventLoop::quit);
    });
    loop.exec();
    Run run;
    run.stallMs = watch.stop();
    run.peakMB = (statusKB("VmHWM") - idleKB) * 1024 / 1e6;
    return run;
}

void printRows(const std::string& what, const std::vector<Run>& runs) {
    const bench::Summary s = bench::summarizeOf(runs, &Run::stallMs);
    const bench::Summary p = bench::summarizeOf(runs, &Run::peakMB);
    bench::printRow({what + ": stall", s, "ms", 0, "<= 500 ms", bench::verdict(s.max <= kGoalStallMs)});
    bench::printRow({what + ": peak over idle", p, "MB", 1, "<= 100 MB", bench::verdict(p.max <= kGoalPeakMB)});
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    support::WindowDriver driver;
    driver.show();
    QLineEdit* edit = driver.windowEdit();
    StallWatch watch;
    Answerer answerer;

    // The idle window, settled.
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    const double idleKB = statusKB("VmRSS");

    const QString tenMB(10'000'000, u'4');
    std::vector<Run> paste, keystroke;
    answerer.setPlan(clickOk, 50);
    for (int run = 0; run < kRuns; ++run) {
        edit->setText(QStringLiteral("0"));
        QApplication::clipboard()->setText(tenMB);
        edit->setFocus();
        paste.push_back(measure(watch, idleKB, [&] {
            edit->selectAll();
            edit->paste();
        }));
        keystroke.push_back(measure(watch, idleKB, [&] {
            edit->end(false);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
            QCoreApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
            QCoreApplication::sendEvent(edit, &release);
        }));
    }
    QApplication::clipboard()->clear();
    edit->setText(QStringLiteral("0"));
    printRows("10 MB paste", paste);
    printRows("keystroke after it", keystroke);

    ErrorDialog dialog(&driver.window);
    for (const std::size_t size : {1'000'000, 10'000'000}) {
        const tervika::Failure failure = tervika::Failure::invalidCount(std::string(size, '7'));
        std::vector<Run> runs;
        answerer.setPlan(detailsThenOk, 50);
        for (int run = 0; run < kRuns; ++run) {
            runs.push_back(measure(watch, idleKB, [&] { dialog.report(failure); }));
        }
        printRows(std::string("details, ") + (size == 1'000'000 ? "1 MB" : "10 MB") + " message", runs);
    }

    std::vector<Run> answered;
    const tervika::Failure shortText = tervika::Failure::invalidCount("x");
    answerer.setPlan(clickOk, 50);
    for (int run = 0; run < kRuns; ++run) {
        answered.push_back(measure(watch, idleKB, [&] { dialog.report(shortText); }));
    }
    printRows("dialog shown, answered", answered);

    // Invalid text typed into the window's edit, OK, over and over.
    answerer.setPlan(clickOk, 20);
    double warmKB = 0;
    for (int shown = 1; shown <= kDialogs; ++shown) {
        edit->setText(QStringLiteral("0"));
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            edit->setText(QStringLiteral("0x"));
            loop.quit();
        });
        loop.exec();
        if (shown == kWarmDialogs) warmKB = statusKB("VmRSS");
    }
    const double growthKB = statusKB("VmRSS") - warmKB;
    bench::printRow({"1,000 dialogs: RSS growth after 50",
                     {growthKB, growthKB, growthKB},
                     "kB",
                     0,
                     "<= 1000 kB",
                     bench::verdict(growthKB <= kGoalGrowthKB)});
    return 0;
}
