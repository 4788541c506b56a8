// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QAccessible>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "window_fixture.h"

namespace {

struct Spoken {
    QAccessible::Role role;
    QString name;
    friend bool operator==(const Spoken&, const Spoken&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Spoken& s) {
        return out << "role " << s.role << " \"" << s.name.toStdString() << "\"";
    }
};

// What a screen reader learns of each control, walking down from the window.
std::vector<std::pair<QString, Spoken>> spokenControls(QWidget& window) {
    std::vector<std::pair<QString, Spoken>> found;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; root && i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child || !child->object()) continue;
        found.push_back({child->object()->objectName(), {child->role(), child->text(QAccessible::Name)}});
    }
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
        const auto at = std::find_if(found.begin(), found.end(), [&](const auto& f) { return f.first == object; });
        ASSERT_NE(at, found.end()) << object.toStdString() << " is not among the window's accessible children";
        EXPECT_EQ(at->second, spoken) << object.toStdString();
    }
}

TEST_F(WindowTest, EditsAreLabelledByTheirCaptions) {
    // Each edit's relations name the label whose buddy it is.
    for (QLineEdit* edit : {floorEdit(), windowEdit()}) {
        const auto labels = QAccessible::queryAccessibleInterface(edit)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << edit->objectName().toStdString();
        EXPECT_EQ(labels[0].first->object()->objectName(), edit->objectName() + "Label");
    }
}

TEST_F(WindowTest, PictureDescriptionFollowsTheConstructionTickByTick) {
    EXPECT_EQ(description(picture()), "Nothing built.");
    type(floorEdit(), QStringLiteral("2"));
    type(windowEdit(), QStringLiteral("3"));
    clickBuild();
    EXPECT_EQ(description(picture()), "Floors 0 of 2, no roof yet, windows 0 of 6, no sun yet.");
    ticks(3);
    EXPECT_EQ(description(picture()), "Floors 2 of 2, no roof yet, windows 0 of 6, no sun yet.");
    ticks(2);
    EXPECT_EQ(description(picture()), "Floors 2 of 2, roof built, windows 1 of 6, no sun yet.");
    ticks(6);
    ASSERT_FALSE(buildTimer()->isActive());
    EXPECT_EQ(description(picture()), "Floors 2 of 2, roof built, windows 6 of 6, sun shining.");

    // A count that is no integer leaves picture and description as they were.
    type(windowEdit(), QStringLiteral("x"));
    clickBuild();
    EXPECT_EQ(description(picture()), "Floors 2 of 2, roof built, windows 6 of 6, sun shining.");
}

}  // namespace
