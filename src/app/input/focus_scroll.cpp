// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "input/focus_scroll.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "input/focus_ring.h"

namespace tervika {

// Scrolls the focused control into view and turns key presses on the picture into scrolling. Focus
// changes and viewport resizes both go through revealLater, which queues a call to reveal on the
// event loop. Key presses reach scrollByKey through the event filter, while changes in the scroll
// bars' ranges make updatePictureStop decide again whether Tab stops at the picture. The scroll
// area needs its content widget before a control gains the focus, since revealLater looks inside
// it.
FocusScroll::FocusScroll(QScrollArea& scroll, QWidget& picture)
    : QObject(&scroll), scroll_(scroll), viewport_(scroll.viewport()), picture_(picture) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { revealLater(now); });
    scroll.viewport()->installEventFilter(this);
    picture.installEventFilter(this);
    for (const QScrollBar* bar : {scroll.horizontalScrollBar(), scroll.verticalScrollBar()}) {
        connect(bar, &QScrollBar::rangeChanged, this, &FocusScroll::updatePictureStop);
    }
    updatePictureStop();
}

void FocusScroll::revealLater(QWidget* control) {
    // Null means that no widget has the focus; a control outside the content, such as a dialog's
    // button, must not move the view.
    if (control == nullptr || !scroll_.widget()->isAncestorOf(control)) return;
    // After the scroll area's own scrolling for Tab, which would centre the
    // picture, and after a resize has been laid out.
    QTimer::singleShot(0, this, [this, control = QPointer<QWidget>(control)] {
        // While the call waited, the control may have been deleted, which nulls the guarded
        // pointer, or the focus may have moved on.
        if (control && control == scroll_.window()->focusWidget()) reveal(control);
    });
}

void FocusScroll::reveal(QWidget* control) {
    const QRect ring = FocusRing::around(*control);
    if (control == &picture_) {
        // The bars clamp to their range: a picture at the content's corner has its ring at -3,
        // which becomes 0.
        scroll_.horizontalScrollBar()->setValue(ring.left());
        scroll_.verticalScrollBar()->setValue(ring.top());
        return;
    }
    // The least scrolling that shows the control with its ring.
    scroll_.ensureVisible(ring.center().x(), ring.center().y(), ring.width() / 2 + 1, ring.height() / 2 + 1);
}

// Returns true for a key it handles, even with the bar already at its end, so that the event
// filter consumes the key press.
bool FocusScroll::scrollByKey(int key) {
    QScrollBar* across = scroll_.horizontalScrollBar();
    QScrollBar* down = scroll_.verticalScrollBar();
    switch (key) {
        case Qt::Key_Left: across->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
        case Qt::Key_Right: across->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
        case Qt::Key_Up: down->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
        case Qt::Key_Down: down->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
        case Qt::Key_PageUp: down->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
        case Qt::Key_PageDown: down->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
        case Qt::Key_Home:
            across->triggerAction(QAbstractSlider::SliderToMinimum);
            down->triggerAction(QAbstractSlider::SliderToMinimum);
            return true;
        case Qt::Key_End:
            across->triggerAction(QAbstractSlider::SliderToMaximum);
            down->triggerAction(QAbstractSlider::SliderToMaximum);
            return true;
        default: return false;
    }
}

bool FocusScroll::eventFilter(QObject* watched, QEvent* event) {
    // Compared by address alone: events come while the scroll area is being
    // destroyed too, when its members may no longer be called.
    if (watched == viewport_ && event->type() == QEvent::Resize) {
        revealLater(scroll_.window()->focusWidget());
    } else if (watched == &picture_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys on the numeric pad carry KeypadModifier; with Shift, Ctrl or Alt held, the key goes
        // on to the picture.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            return scrollByKey(key->key());
    }
    return false;
}

void FocusScroll::updatePictureStop() {
    // A bar's maximum is 0 when the content fits in its direction, so one overflowing direction is
    // enough.
    const bool scrolls = scroll_.horizontalScrollBar()->maximum() > 0 || scroll_.verticalScrollBar()->maximum() > 0;
    picture_.setFocusPolicy(scrolls ? Qt::TabFocus : Qt::NoFocus);
}

}  // namespace tervika
