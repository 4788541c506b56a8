// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

namespace tervika {

// Lets the keyboard reach everything in a window too small for its content.
// Whichever control of `scroll`'s content has the keyboard focus is scrolled
// into view with its focus ring, however it got the focus (at the start, by
// Tab, by a click) and again when the view changes size. While the view
// scrolls, `picture` joins the tab order (after the control that precedes
// it, set by the caller); with the focus on it, the arrow keys scroll the
// view a step, Page Up and Page Down a page, Home to the top-left corner and
// End to the bottom-right one. Tabbing to it shows its top-left corner. When
// everything fits, the picture is no tab stop.
class FocusScroll final : public QObject {
    Q_OBJECT

public:
    FocusScroll(QScrollArea& scroll, QWidget& picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reveal(QWidget* control);
    void revealLater(QWidget* control);
    bool scrollByKey(int key);
    void updatePictureStop();

    QScrollArea& scroll_;
    const QObject* viewport_;
    QWidget& picture_;
};

}  // namespace tervika
