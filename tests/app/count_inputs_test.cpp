// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QClipboard>
#include <QSignalSpy>
#include <QWheelEvent>

#include "support/row_name.h"
#include "window_test.h"

namespace {

// A step of user input on one edit: keys to press, or text to type.
struct Input {
    // Decides how `text` is read: Keys takes it as a key sequence such as "Ctrl+A", Type as the
    // characters themselves.
    enum Kind { Keys, Type } kind;
    QString text;
};
Input keys(const char* sequence) { return {Input::Keys, QString::fromLatin1(sequence)}; }
// UTF-8, unlike keys(), because a row types a letter beyond Latin-1.
Input typed(const char* text) { return {Input::Type, QString::fromUtf8(text)}; }

// The inputs act in order on one edit of a fresh window. The floor edit starts at 0, so End and
// then 2 give "02" before anything is rewritten.
struct Typing {
    const char* name;
    bool windows;  // the window edit, else the floor edit
    std::vector<Input> inputs;
    const char* text;                   // the edit's text afterwards
    int position;                       // its slider's position afterwards
    std::vector<std::string> reported;  // the texts reported as no integer
};

// What the dialog is handed for each text: the text, and the message that quotes it.
void expectReported(const support::RecordingReporter& reporter, const std::vector<std::string>& texts) {
    // Both lists are compared whole, so the order and the number of reports count too, and an
    // empty `texts` demands that nothing was reported.
    std::vector<std::string> messages;
    std::vector<std::optional<std::string>> quoted;
    for (const std::string& text : texts) {
        messages.push_back('"' + text + "\" is an invalid integer");
        quoted.emplace_back(text);
    }
    EXPECT_EQ(reporter.messages, messages);
    EXPECT_EQ(reporter.invalidTexts, quoted);
}

class CountInputsTest : public WindowTest, public testing::WithParamInterface<Typing> {};

// A changed text sets the slider, and a slider that moves writes its position back; one that stays
// put leaves the text alone. From 0, typing 9 over the text moves the floor slider to its top, 4,
// and the edit becomes "4". With the slider at 4 already, 9 moves nothing and "9" stays.
TEST_P(CountInputsTest, EditAndSliderMirrorEachOther) {
    const Typing& t = GetParam();
    QLineEdit* edit = t.windows ? windowEdit() : floorEdit();
    QSlider* slider = t.windows ? windowSlider() : floorSlider();
    edit->setFocus();
    for (const Input& input : t.inputs) {
        if (input.kind == Input::Keys) {
            QTest::keySequence(edit, QKeySequence(input.text));
        } else {
            typeKeys(edit, input.text);
        }
    }
    EXPECT_EQ(edit->text(), QString::fromUtf8(t.text));
    // A text that is no integer leaves the slider where it was: "3 " keeps it at 3, from the
    // moment the 3 was typed.
    EXPECT_EQ(slider->value(), t.position);
    // Covers the texts on the way, not just the last: typing <b> reports "<", "<b" and "<b>". A
    // text that comes back through undo is reported again.
    expectReported(reporter, t.reported);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keystrokes, CountInputsTest,
    testing::Values(
        Typing{"02 is rewritten to 2", false, {keys("End"), typed("2")}, "2", 2, {}},
        Typing{"004 is rewritten to 4", false, {keys("Home"), typed("0"), keys("End"), typed("4")}, "4", 4, {}},
        Typing{"9 moves the slider to its top", false, {keys("Ctrl+A"), typed("9")}, "4", 4, {}},
        Typing{"9 is kept when the slider is at its top", false,
               {keys("Ctrl+A"), typed("4"), keys("Ctrl+A"), typed("9")}, "9", 4, {}},
        Typing{"57 is kept with the window slider at 5", true, {keys("Ctrl+A"), typed("5"), keys("End"), typed("7")},
               "57", 5, {}},
        Typing{"-05 is kept with the slider at 0", false, {keys("Home"), typed("-"), keys("End"), typed("5")}, "-05",
               0, {}},
        Typing{"$3 is rewritten to 3", false, {keys("Ctrl+A"), typed("$3")}, "3", 3, {"$"}},
        Typing{"$F is clamped to 4", false, {keys("Ctrl+A"), typed("$F")}, "4", 4, {"$"}},
        Typing{"0x is no integer", false, {keys("End"), typed("x")}, "0x", 0, {"0x"}},
        Typing{"an emptied edit", false, {keys("End"), keys("Backspace")}, "", 0, {""}},
        Typing{"a trailing space", true, {keys("Ctrl+A"), typed("3 ")}, "3 ", 3, {"3 "}},
        Typing{"a digit then a letter", false, {keys("Ctrl+A"), typed("1a")}, "1a", 1, {"1a"}},
        Typing{"a lone minus", true, {keys("Ctrl+A"), typed("-")}, "-", 0, {"-"}},
        Typing{"markup is text like any other", false, {keys("Ctrl+A"), typed("<b>")}, "<b>", 0,
               {"<", "<b", "<b>"}},
        Typing{"a letter beyond ASCII", false, {keys("End"), typed("č")}, "0č", 0, {"0č"}},
        Typing{"cut empties the edit", false, {keys("Ctrl+A"), typed("3"), keys("Ctrl+A"), keys("Ctrl+X")}, "", 3,
               {""}},
        Typing{"undo is a change too", false,
               {keys("Ctrl+A"), typed("3"), keys("End"), typed("x"), keys("Backspace"), keys("Ctrl+Z")}, "3x", 3,
               {"3x", "3x"}},
        Typing{"redo is a change too", false,
               {keys("Ctrl+A"), typed("3"), keys("End"), typed("x"), keys("Ctrl+Z"), keys("Ctrl+Shift+Z")}, "3x", 3,
               {"3x", "3x"}}),
    support::RowName());
// clang-format on

struct Paste {
    const char* name;
    QString pasted;
    QString kept;
    int position;  // the slider's position afterwards
    bool integer;  // whether the kept text is one, else it is reported
};

class PasteTest : public WindowTest, public testing::WithParamInterface<Paste> {};

// Pasted over the whole text; beyond the bound, cut at the last whole character.
TEST_P(PasteTest, ThePasteReachesTheConversionAsTheEditKeepsIt) {
    QApplication::clipboard()->setText(GetParam().pasted);
    floorEdit()->setFocus();
    QTest::keySequence(floorEdit(), QKeySequence(QStringLiteral("Ctrl+A")));
    QTest::keySequence(floorEdit(), QKeySequence::Paste);
    // Sizes are in UTF-16 units, and the bound is 32767. Of 20000 emoji at two units each, 16383
    // fit, making 32766; half of the next would fit, so it is dropped whole. The letter under a
    // hundred accents is cut among its accents instead: 32700 + 1 + 66 is the bound exactly.
    EXPECT_EQ(floorEdit()->text().size(), GetParam().kept.size());
    EXPECT_EQ(floorEdit()->text(), GetParam().kept);
    // The row that keeps 32766 sevens expects 0 as well: digits alone, but too large a number to
    // convert, so it counts as no integer.
    EXPECT_EQ(floorSlider()->value(), GetParam().position);
    // The conversion, and so the dialog, sees the kept text alone, once.
    if (GetParam().integer) {
        expectReported(reporter, {});
    } else {
        expectReported(reporter, {GetParam().kept.toStdString()});
    }
}

// Outside the BMP, so a surrogate pair: cutting at a fixed number of units could split it.
const QString kEmoji = QStringLiteral("\U0001F600");

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pastes, PasteTest,
    testing::Values(
        Paste{"a count", QStringLiteral("3"), QStringLiteral("3"), 3, true},
        Paste{"20000 emoji", kEmoji.repeated(20000), kEmoji.repeated(16383), 0, false},
        Paste{"accented letters across the bound", QStringLiteral("e\u0301").repeated(20000),
              QStringLiteral("e\u0301").repeated(16383), 0, false},
        Paste{"a letter and an accent at the bound", QString(32766, u'7') + QStringLiteral("e\u0301"),
              QString(32766, u'7'), 0, false},
        Paste{"exactly the bound, an emoji last", QString(32765, u'x') + kEmoji, QString(32765, u'x') + kEmoji, 0,
              false},
        Paste{"a letter under a hundred accents at the bound",
              QString(32700, u'7') + "e" + QString(100, QChar(0x301)),
              QString(32700, u'7') + "e" + QString(66, QChar(0x301)), 0, false}),
    support::RowName());
// clang-format on

TEST_F(WindowTest, TypedTextReachesAtMostThreeNestedHandlers) {
    // Each nested handler answers one signal: textChanged for 9, valueChanged for 4, textChanged
    // for 4. The spies must exist before the key is pressed to count them.
    QSignalSpy texts(floorEdit(), &QLineEdit::textChanged);
    QSignalSpy positions(floorSlider(), &QSlider::valueChanged);
    floorEdit()->setFocus();
    floorEdit()->selectAll();
    QTest::keyClick(floorEdit(), Qt::Key_9);
    // 9 typed, the slider moved to 4, 4 written back; setting the slider to 4 again is silent.
    EXPECT_EQ(texts.count(), 2);
    // QSlider emits valueChanged only when the value differs, and this is what ends the chain.
    EXPECT_EQ(positions.count(), 1);
}

struct SliderKey {
    Qt::Key key;
    int position;  // after the key, starting from 1
};

// The steps build on each other, each starting where the last one left the slider, so their order
// matters. A page is two positions: PageUp goes from 2 to 4, PageDown from 3 to 1. Up at 4 and
// Down at 0 change nothing, and the edit must still agree.
TEST_F(WindowTest, SliderKeysWriteTheirPositionIntoTheEdit) {
    const SliderKey steps[] = {{Qt::Key_Up, 2},       {Qt::Key_PageUp, 4}, {Qt::Key_Up, 4},   {Qt::Key_Down, 3},
                               {Qt::Key_PageDown, 1}, {Qt::Key_End, 4},    {Qt::Key_Home, 0}, {Qt::Key_Down, 0}};
    floorSlider()->setFocus();
    // Brings the slider from 0 to 1, where the table starts.
    QTest::keyClick(floorSlider(), Qt::Key_Up);
    EXPECT_EQ(floorEdit()->text(), QStringLiteral("1"));
    for (const auto& step : steps) {
        QTest::keyClick(floorSlider(), step.key);
        EXPECT_EQ(floorSlider()->value(), step.position);
        EXPECT_EQ(floorEdit()->text(), QString::number(step.position));
    }
    // The positions written into the edit pass through its conversion too, and none may be
    // reported.
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(WindowTest, WheelMovesTheSliderAndItsEdit) {
    const QPointF centre = QRectF(windowSlider()->rect()).center();
    // An angle of 120 is one notch of a common wheel, turned up. The pixel delta is left null, so
    // the angle is what counts.
    QWheelEvent up(centre, windowSlider()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(windowSlider(), &up);
    // How far one notch goes depends on the desktop's scroll setting, so only the direction is
    // checked.
    EXPECT_GT(windowSlider()->value(), 0);
    EXPECT_EQ(windowEdit()->text(), QString::number(windowSlider()->value()));
}

TEST_F(WindowTest, DraggingTheHandleWritesEveryPositionOnTheWay) {
    QSlider* slider = floorSlider();
    QSignalSpy texts(floorEdit(), &QLineEdit::textChanged);
    // The handle sits at the bottom; drag it to the top.
    const int x = slider->width() / 2 - 6;
    // The press has to land on the handle; on the groove it would step the slider instead of
    // starting a drag.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(x, slider->height() - 8));
    // Small steps, so that no position is jumped over; a single move to the top could go from 0
    // straight to 4.
    for (int y = slider->height() - 12; y >= 0; y -= 4) QTest::mouseMove(slider, QPoint(x, y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(x, 0));
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(floorEdit()->text(), QStringLiteral("4"));
    QStringList seen;
    for (const auto& args : texts) seen << args.at(0).toString();
    // The starting "0" is absent because it was there before the spy, and a position held over
    // several moves appears once.
    EXPECT_EQ(seen, (QStringList{"1", "2", "3", "4"}));
}

TEST_F(WindowTest, ClickOnTheGrooveStepsTheSliderAndItsEdit) {
    QSlider* slider = windowSlider();
    // Near the top, well away from the handle at the bottom. How far a click on the groove moves
    // the slider depends on the style, hence the loose check below.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2 - 6, 4));
    EXPECT_GT(slider->value(), 0);
    EXPECT_EQ(windowEdit()->text(), QString::number(slider->value()));
}

TEST_F(WindowTest, BuildReadsTheEditsNotTheSliders) {
    type(windowEdit(), QStringLiteral("57"));
    type(floorEdit(), QStringLiteral("2"));
    // These two must hold for the test to tell anything: edit and slider have to disagree, 57
    // against 5, before the build starts.
    ASSERT_EQ(windowSlider()->value(), 5);
    ASSERT_EQ(windowEdit()->text(), QStringLiteral("57"));
    clickBuild();
    EXPECT_EQ(window.construction().state().BUDWIDTH, 5);
    // 57 times 2, from the edits; the slider's 5 would give 10.
    EXPECT_EQ(window.construction().state().OKNTOTAL, 114);
    EXPECT_TRUE(buildTimer()->isActive());
}

}  // namespace
