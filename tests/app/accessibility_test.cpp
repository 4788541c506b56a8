// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QAccessible>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "core/progress_text.h"
#include "window_test.h"

namespace {

// Checks the main window through Qt's accessibility interfaces, the way a screen reader meets it.
// A recursive walk collects role and name of the controls, keyed by object name, and the tests
// compare these with a table, follow the edits' label relations, and hold the picture's
// description against the core's progress text while a construction runs.
struct Spoken {
    QAccessible::Role role;
    QString name;
    friend bool operator==(const Spoken&, const Spoken&) = default;
    // GoogleTest prints values with this operator, so a failed comparison shows role and name.
    friend std::ostream& operator<<(std::ostream& out, const Spoken& s) {
        return out << "role " << s.role << " \"" << s.name.toStdString() << "\"";
    }
};

// What a screen reader learns of each control, walking down the tree from the window.
void collectSpoken(QAccessibleInterface* node, std::vector<std::pair<QString, Spoken>>& found) {
    // The null test on the node also covers a window without an interface: the result is then
    // empty.
    for (int i = 0; node && i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) continue;
        // A node without a QObject has no object name to file it under; it is skipped, but its
        // children are still visited.
        if (child->object()) {
            found.push_back({child->object()->objectName(), {child->role(), child->text(QAccessible::Name)}});
        }
        collectSpoken(child, found);
    }
}

std::vector<std::pair<QString, Spoken>> spokenControls(QWidget& window) {
    std::vector<std::pair<QString, Spoken>> found;
    collectSpoken(QAccessible::queryAccessibleInterface(&window), found);
    return found;
}

QString description(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

TEST_F(WindowTest, EveryControlHasANameAScreenReaderSpeaks) {
    const std::pair<QString, Spoken> expected[] = {
        {"PoschodiaEdit", {QAccessible::EditableText, "PoschodiaEdit"}},
        {"PoschodiaTrckBar", {QAccessible::Slider, "PoschodiaEdit slider"}},
        {"OknaEdit", {QAccessible::EditableText, "Okna"}},
        {"OknaTrckBar", {QAccessible::Slider, "Okna slider"}},
        {"Build", {QAccessible::Button, "Postav!"}},
        {"imgout", {QAccessible::Graphic, "Building picture"}},
    };
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ((Spoken{root->role(), root->text(QAccessible::Name)}),
              (Spoken{QAccessible::Window, "Zaverecna praca - TERVIKA"}));
    const auto found = spokenControls(window);
    for (const auto& [object, spoken] : expected) {
        // Looked up by object name, so neither the order of the tree nor further entries in it
        // matter.
        const auto at = std::find_if(found.begin(), found.end(), [&](const auto& f) { return f.first == object; });
        ASSERT_NE(at, found.end()) << object.toStdString() << " is not among the window's accessible children";
        EXPECT_EQ(at->second, spoken) << object.toStdString();
    }
}

TEST_F(WindowTest, EditsAreLabelledByTheirCaptions) {
    // Each edit's relations name the label whose buddy it is.
    for (QLineEdit* edit : {floorEdit(), windowEdit()}) {
        const auto labels = QAccessible::queryAccessibleInterface(edit)->relations(QAccessible::Label);
        // Must stop the test on failure, because the next line reads the first entry.
        ASSERT_EQ(labels.size(), 1) << edit->objectName().toStdString();
        EXPECT_EQ(labels[0].first->object()->objectName(), edit->objectName() + "Label");
    }
}

TEST_F(WindowTest, PictureDescriptionFollowsTheConstructionTickByTick) {
    // The words themselves are the core's; here, that they are kept up to date.
    const auto current = [&] { return QString::fromStdString(tervika::progressText(window.construction())); };
    EXPECT_EQ(description(picture()), current());
    setCounts(2, 3);
    clickBuild();
    // Compares before each tick, so the state right after the click counts too. The 11 ticks are
    // the whole build: three floor steps, the roof, six windows and the sun.
    for (int tick = 0; tick < 11; ++tick) {
        EXPECT_EQ(description(picture()), current()) << "after tick " << tick;
        ticks(1);
    }
    ASSERT_FALSE(buildTimer()->isActive());
    const QString finished = current();
    EXPECT_EQ(description(picture()), finished);

    // A count that is no integer leaves picture and description as they were.
    type(windowEdit(), QStringLiteral("x"));
    clickBuild();
    // Both sides are held against the saved words: comparing them with each other alone would also
    // pass if both had changed.
    EXPECT_EQ(description(picture()), finished);
    EXPECT_EQ(current(), finished);
}

}  // namespace
