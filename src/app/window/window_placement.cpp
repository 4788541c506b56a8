// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT

#include "window/window_placement.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "system/window_system.h"

namespace tervika {

QRect placeClientArea(const ScreenLayout& screens, const QMargins& frame, QSize scrollBars) {
    const QRect designed(screens.primary.topLeft() + kDesignedOffset, kDesignedClientSize);
    const QRect designedFrame = designed.marginsAdded(frame);
    const bool onSomeScreen = std::any_of(screens.availableAreas.begin(), screens.availableAreas.end(),
                                          [&](const QRect& area) { return area.contains(designedFrame); });
    if (onSomeScreen) return designed;

    const QRect& area = screens.primaryAvailable;
    const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = area.size() - frameExtra;
    QSize client = kDesignedClientSize.boundedTo(room);
    // One direction scrolls: its bar takes room across the other, which the
    // area may still have.
    const bool scrollsDown = client.height() < kDesignedClientSize.height();
    const bool scrollsAcross = client.width() < kDesignedClientSize.width();
    if (scrollsDown && !scrollsAcross) client.rwidth() = std::min(room.width(), client.width() + scrollBars.width());
    if (scrollsAcross && !scrollsDown)
        client.rheight() = std::min(room.height(), client.height() + scrollBars.height());
    client = client.expandedTo(kLeastClientSize);
    const QSize frameSize = client + frameExtra;
    // Centred, then pulled back so that the frame's top-left corner lies in
    // the area: the title bar and the left edge stay within reach.
    const int left = std::max(area.left(), area.left() + (area.width() - frameSize.width()) / 2);
    const int top = std::max(area.top(), area.top() + (area.height() - frameSize.height()) / 2);
    return QRect(QPoint(left + frame.left(), top + frame.top()), client);
}

ScreenLayout currentScreens() {
    ScreenLayout screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.availableAreas << screen->availableGeometry();
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.primary = primary->geometry();
        screens.primaryAvailable = primary->availableGeometry();
    }
    return screens;
}

namespace {

// Watches the window from its first showing until its frame is known (the
// window manager tells once it has framed the window, before or soon after
// the first paint), then places it once more with that frame. Stops waiting
// after a few seconds: without a window manager there is no frame. A window
// manager that frames the window later (one that starts late, or replaces
// the one before) gets it placed again with its frame when the title bar
// would lie outside the screens' available areas; a window the user moved
// stays where it is.
class FramedPlacement final : public QObject {
public:
    static constexpr int kGiveUpMs = 3000;

    FramedPlacement(QWidget& window, QSize scrollBars) : QObject(&window), window_(window), scrollBars_(scrollBars) {
        window.installEventFilter(this);
        watchFraming(window, [this] { checkSoon(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || window_.windowHandle() == nullptr) return false;
        switch (event->type()) {
            case QEvent::Show:
                if (!shown_.isValid()) shown_.start();
                break;
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Paint:
            case QEvent::WindowActivate:
                if (shown_.isValid() && !settled_) checkSoon();
                break;
            default: break;
        }
        return false;
    }

private:
    // The question for the frame waits for the display's answers when the
    // frame may have changed; it is asked right after the event at hand, not
    // inside it, which keeps it out of the first paint. Events that come
    // before it asks are one check.
    void checkSoon() {
        if (checkQueued_ || !shown_.isValid()) return;
        checkQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            checkQueued_ = false;
            check();
        });
    }

    void check() {
        if (window_.windowHandle() == nullptr) return;
        const QMargins frame = window_.windowHandle()->frameMargins();
        if (!settled_) {
            if (frame.isNull() && !shown_.hasExpired(kGiveUpMs)) return;
            settled_ = true;
            frame_ = frame;
            if (!frame.isNull()) place();
            return;
        }
        if (frame == frame_) return;
        frame_ = frame;
        if (!frame.isNull() && !titleBarOnAScreen()) place();
    }

    bool titleBarOnAScreen() const {
        const QPoint corner = window_.geometry().topLeft() - QPoint(frame_.left(), frame_.top());
        const QList<QRect> areas = currentScreens().availableAreas;
        return std::any_of(areas.begin(), areas.end(), [&](const QRect& area) { return area.contains(corner); });
    }

    void place() {
        if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
        const QRect placed = placeClientArea(currentScreens(), frame_, scrollBars_);
        if (placed != window_.geometry()) window_.setGeometry(placed);
    }

    QWidget& window_;
    const QSize scrollBars_;
    QElapsedTimer shown_;
    QMargins frame_;
    bool settled_ = false;
    bool checkQueued_ = false;
};

}  // namespace

bool compositorShouldSize(const QRect& available) {
    const QSize framed = kDesignedClientSize + kCompositorFrameAndPanel;
    return available.width() < framed.width() || available.height() < framed.height();
}

void placeMainWindow(QWidget& window, const QAbstractScrollArea& scroll) {
    const QSize scrollBars(scroll.verticalScrollBar()->sizeHint().width(),
                           scroll.horizontalScrollBar()->sizeHint().height());
    const ScreenLayout screens = currentScreens();
    window.setGeometry(placeClientArea(screens, QMargins(), scrollBars));
    // The compositor knows the room its panels leave, and sizes a maximised
    // window to it.
    if (compositorPlacesWindows() && compositorShouldSize(screens.primaryAvailable)) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
    new FramedPlacement(window, scrollBars);
}

}  // namespace tervika
