// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include <QScrollArea>

#include <algorithm>
#include <cmath>

#include "window_test.h"

namespace {

using support::kSky;

// WCAG 2.2's contrast ratio of two sRGB colours.
double luminance(QColor c) {
    const auto channel = [](double v) {
        v /= 255;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class FocusRingTest : public WindowTest {
protected:
    // The client area as it shows, in device pixels.
    QImage shown() {
        QApplication::processEvents();
        return control<QWidget>("ClientArea")->grab().toImage();
    }

    // The colours along a line of logical pixels, stepping outward from
    // inside `control`'s left edge at its vertical middle: for each, the
    // device pixel under its centre.
    std::vector<QColor> leftwardFrom(const QImage& image, const QWidget* control, int steps) {
        const qreal ratio = image.devicePixelRatio();
        const QPoint start(control->geometry().left() + 1, control->geometry().center().y());
        const auto device = [ratio](int logical) { return static_cast<int>(std::floor((logical + 0.5) * ratio)); };
        std::vector<QColor> colours;
        for (int i = 0; i < steps; ++i) {
            colours.push_back(image.pixelColor(device(start.x() - i), device(start.y())));
        }
        return colours;
    }
};

TEST_F(FocusRingTest, EveryFocusedControlStandsOutAtLeastThreeToOne) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{floorEdit(), floorSlider(), windowSlider(), windowEdit(), buildButton()}) {
        const std::string name = control->objectName().toStdString();
        const QImage before = shown();
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control) << name;
        const QImage focused = shown();

        // From inside the control outward: its edge, one pixel of sky, the
        // ring, and the sky again.
        const auto line = leftwardFrom(focused, control, 6);
        const QColor ring = line[3];
        EXPECT_EQ(line[2], kSky) << name;
        EXPECT_EQ(line[4], ring) << name << ": the ring is two pixels wide";
        EXPECT_EQ(line[5], kSky) << name;
        EXPECT_GE(contrast(ring, kSky), 3.0) << name << ": the ring against the sky around it";
        EXPECT_GE(contrast(ring, line[1]), 3.0) << name << ": the ring against the control's edge";

        // Unfocused, the same place shows the sky: no ring, nothing else changed.
        const auto unfocusedLine = leftwardFrom(before, control, 6);
        if (control != floorEdit()) {
            EXPECT_EQ(unfocusedLine[3], kSky) << name << " before it had the focus";
        }
    }
}

TEST_F(FocusRingTest, GoesWhenTheFocusLeavesTheControls) {
    buildButton()->setFocus(Qt::TabFocusReason);
    const QImage focused = shown();
    ASSERT_NE(leftwardFrom(focused, buildButton(), 4)[3], kSky);
    buildButton()->clearFocus();
    EXPECT_EQ(leftwardFrom(shown(), buildButton(), 4)[3], kSky);
}

}  // namespace
