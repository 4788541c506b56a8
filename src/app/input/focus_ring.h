// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace tervika {

// A black ring around whichever control of `area` has the keyboard focus,
// two pixels wide, one pixel off the control's edge, painted on the area
// itself. The style's own focus cue, a slightly darker blue border, can
// hardly be told from the sky; black on the sky has a contrast of 10:1.
// Unfocused controls look exactly as the style draws them.
class FocusRing final : public QObject {
    Q_OBJECT

public:
    static constexpr int kGap = 1;
    static constexpr int kWidth = 2;

    explicit FocusRing(QWidget& area);

    // The ring's outer rectangle around `control`, in the area's coordinates.
    static QRect around(const QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);

    QWidget& area_;
    QPointer<QWidget> ringed_;  // the control the ring is around, if any
};

}  // namespace tervika
