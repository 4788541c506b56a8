// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
//
// Thousands of random user actions on the real window, with what must hold
// checked after each one. The run is repeatable: the seed is fixed unless
// TERVIKA_RANDOM_SEED sets another; TERVIKA_RANDOM_EVENTS sets the length.
#include <QClipboard>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>

#include "core/count_text.h"
#include "input/edit_bound.h"
#include "window_test.h"

namespace {

using tervika::kLongestEditText;

// The program's own conversion decides what is an integer; its exception becomes nullopt, so
// callers can simply test the result.
std::optional<std::int32_t> converted(const QString& text) {
    try {
        return tervika::StrToCount(text.toStdString());
    } catch (const tervika::Failure&) {
        return std::nullopt;
    }
}

// The fallback also applies to a variable that is set but is no number.
int envNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

class RandomInputTest : public WindowTest {
protected:
    RandomInputTest() : seed_(static_cast<std::uint32_t>(envNumber("TERVIKA_RANDOM_SEED", 20261215))), random_(seed_) {
        // Every change the user makes whose text is no integer must be reported once.
        for (QLineEdit* edit : {floorEdit(), windowEdit()}) {
            // textEdited fires for the user's edits and not for setText(), so text that the
            // program writes into an edit adds no report here.
            QObject::connect(edit, &QLineEdit::textEdited, [this](const QString& text) {
                if (!converted(text)) ++expectedReports_;
            });
        }
    }

    // The distribution's bounds are inclusive: pick(8) gives 0 to 7, and below must be at least 1.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    QLineEdit* anEdit() { return pick(2) ? floorEdit() : windowEdit(); }
    QSlider* aSlider() { return pick(2) ? floorSlider() : windowSlider(); }

    QString someText() {
        // Sixteen of the 28 characters are digits, so that valid numbers come up often among the
        // signs, blanks and letters.
        static const QString alphabet = QStringLiteral("0123456789012345-+$x %&<b>č\t");
        QString text;
        // One text in eight, on average, is 200 to 599 characters long; the others have 1 to 3.
        const int length = pick(8) == 0 ? 200 + pick(400) : 1 + pick(3);
        for (int i = 0; i < length; ++i) text += alphabet[pick(static_cast<int>(alphabet.size()))];
        return text;
    }

    void typeSomething() {
        QLineEdit* edit = anEdit();
        edit->setFocus();
        switch (pick(8)) {
            case 0: QTest::keyClick(edit, Qt::Key_Backspace); break;
            case 1: QTest::keyClick(edit, Qt::Key_Delete); break;
            case 2: QTest::keyClick(edit, Qt::Key_Home); break;
            case 3: QTest::keySequence(edit, QKeySequence::SelectAll); break;
            case 4: QTest::keySequence(edit, pick(2) ? QKeySequence::Undo : QKeySequence::Redo); break;
            default: typeKeys(edit, someText().left(1 + pick(2))); break;
        }
    }

    void paste() {
        QLineEdit* edit = anEdit();
        edit->setFocus();
        QApplication::clipboard()->setText(someText());
        // Half the time the paste replaces the whole text; otherwise it goes in wherever the
        // cursor or selection is.
        if (pick(2)) QTest::keySequence(edit, QKeySequence::SelectAll);
        QTest::keySequence(edit, QKeySequence::Paste);
    }

    void moveASlider() {
        QSlider* slider = aSlider();
        slider->setFocus();
        if (pick(4) == 0) {
            const QPointF centre = QRectF(slider->rect()).center();
            // 120 is one notch of a common mouse wheel in Qt's eighths of a degree, here up or
            // down.
            QWheelEvent wheel(centre, slider->mapToGlobal(centre), QPoint(), QPoint(0, pick(2) ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(slider, &wheel);
            return;
        }
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        QTest::keyClick(slider, keys[pick(6)]);
    }

    void click() {
        const bool bad = !converted(windowEdit()->text()) || !converted(floorEdit()->text());
        // Picture and state are copied, since the click may change the originals and the
        // comparison would then be of a thing with itself.
        const QImage before = picture()->image().copy();
        const tervika::ConstructionState stateBefore = window.construction().state();
        const bool wasRunning = buildTimer()->isActive();
        clickBuild();
        if (bad) {
            // One report even if both edits are bad.
            ++expectedReports_;
            // Bad input loses nothing: the picture and a running construction carry on.
            ASSERT_EQ(picture()->image(), before);
            ASSERT_EQ(buildTimer()->isActive(), wasRunning);
            ASSERT_TRUE(window.construction().state() == stateBefore);
            return;
        }
        const tervika::ConstructionState& s = window.construction().state();
        // Added in 64 bits so that huge totals cannot overflow. If the click leaves the timer
        // stopped, there is nothing to count down.
        ticksLeft_ = buildTimer()->isActive() ? std::optional<std::int64_t>(std::int64_t{s.POSTOTAL} + s.OKNTOTAL + 3)
                                              : std::nullopt;
    }

    void tick() {
        if (!buildTimer()->isActive()) return;  // an idle timer delivers nothing
        // Calls the handler directly, so the run does not wait for real time.
        window.BuildTimerTimer();
        ASSERT_TRUE(ticksLeft_.has_value());
        --*ticksLeft_;
        if (!buildTimer()->isActive()) {
            ticksLeft_.reset();
        } else {
            // With 5 ticks left, four may leave the construction running at 4, 3, 2 and 1; the
            // fifth must stop the timer.
            ASSERT_GT(*ticksLeft_, 0) << "the construction overran its ticks";
        }
    }

    // Ticks a short construction to its end; tells whether there was one.
    bool runToEnd() {
        // Long constructions are left to single ticks, or one event could take very long.
        if (!ticksLeft_ || *ticksLeft_ > 2000) return false;
        while (buildTimer()->isActive() && !HasFatalFailure()) tick();
        return true;
    }

    void checkInvariants() {
        for (const auto& [edit, slider] :
             {std::pair{floorEdit(), floorSlider()}, std::pair{windowEdit(), windowSlider()}}) {
            ASSERT_GE(slider->value(), slider->minimum());
            ASSERT_LE(slider->value(), slider->maximum());
            if (const auto value = converted(edit->text())) {
                // A number outside the slider's range must hold it at the nearer end. Text that is
                // no number sets no rule beyond the range.
                ASSERT_EQ(slider->value(), std::clamp(*value, slider->minimum(), slider->maximum()))
                    << edit->objectName().toStdString() << ": " << edit->text().left(40).toStdString();
            }
        }
        ASSERT_EQ(static_cast<int>(reporter.messages.size()), expectedReports_);
    }

    // Must stay declared ahead of random_, which is initialised from it; members are built in
    // order of declaration.
    const std::uint32_t seed_;
    std::mt19937 random_;
    // Raised by the textEdited handlers and by click(), then compared with the reporter's count in
    // checkInvariants().
    int expectedReports_ = 0;
    std::optional<std::int64_t> ticksLeft_;  // of the running construction
};

TEST_F(RandomInputTest, EditsSlidersAndConstructionStayConsistent) {
    SCOPED_TRACE("seed " + std::to_string(seed_));
    const int events = envNumber("TERVIKA_RANDOM_EVENTS", 10000);
    int finished = 0;
    for (int event = 0; event < events && !HasFatalFailure(); ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        // Of the twelve numbers, four type, two move a slider and three tick, so constructions
        // advance while input keeps changing.
        switch (pick(12)) {
            case 0:
            case 1:
            case 2:
            case 3: typeSomething(); break;
            case 4: paste(); break;
            case 5:
            case 6: moveASlider(); break;
            case 7: click(); break;
            case 8: finished += runToEnd(); break;
            default: tick(); break;
        }
        if (!HasFatalFailure()) checkInvariants();
    }
    // Guards the run itself: it must have taken constructions to their end.
    EXPECT_GT(finished, 0);
}

TEST_F(WindowTest, PasteOfAHundredThousandCharactersIsCutAtTheBoundAndReported) {
    // Digits only, yet far too large for a 32-bit count, so the text is no integer even after the
    // cut.
    const QString huge(100000, u'4');
    QApplication::clipboard()->setText(huge);
    windowEdit()->setFocus();
    QTest::keySequence(windowEdit(), QKeySequence::SelectAll);
    QTest::keySequence(windowEdit(), QKeySequence::Paste);
    EXPECT_EQ(windowEdit()->text(), huge.left(kLongestEditText));
    EXPECT_EQ(windowSlider()->value(), 0);
    // The whole paste counts as one edit and so gives one report; the click then adds the second.
    ASSERT_EQ(reporter.messages.size(), 1u);
    clickBuild();
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(reporter.messages[1], "\"" + huge.left(kLongestEditText).toStdString() + "\" is an invalid integer");
}

}  // namespace
