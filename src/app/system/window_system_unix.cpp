// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/window_system.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLatin1StringView>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace tervika {

bool announcesExit(QStringView message) {
    // Qt's X11 and Wayland platforms say these, then call exit or _exit.
    for (const QLatin1StringView last :
         {QLatin1StringView("The X11 connection broke"), QLatin1StringView("The Wayland connection broke"),
          QLatin1StringView("The Wayland connection experienced a fatal error")}) {
        if (message.startsWith(last)) return true;
    }
    return false;
}

bool compositorPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")); }

namespace {

// The X11 events that tell of a new frame, as they come on the wire (the
// core protocol's fixed layout): ReparentNotify names the window at byte
// 8, PropertyNotify at byte 4.
constexpr std::uint8_t kReparentNotify = 21;
constexpr std::uint8_t kPropertyNotify = 28;

std::uint32_t windowAt(const void* event, std::size_t offset) {
    std::uint32_t window = 0;
    std::memcpy(&window, static_cast<const char*>(event) + offset, sizeof window);
    return window;
}

class FramingWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    FramingWatch(QWidget& window, std::function<void()> framed)
        : QObject(&window), window_(window), framed_(std::move(framed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FramingWatch() override {
        if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !window_.testAttribute(Qt::WA_WState_Created)) return false;
        // The high bit marks an event another client sent.
        const auto type = static_cast<std::uint8_t>(*static_cast<const std::uint8_t*>(message) & 0x7F);
        // Any property of the window may be the frame's extents; Qt reads
        // them again only when they changed, so asking costs little.
        const bool ours = (type == kReparentNotify && windowAt(message, 8) == window_.winId()) ||
                          (type == kPropertyNotify && windowAt(message, 4) == window_.winId());
        if (ours) framed_();
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> framed_;
};

}  // namespace

void watchFraming(QWidget& window, std::function<void()> framed) {
    if (QGuiApplication::platformName() != QLatin1StringView("xcb")) return;
    new FramingWatch(window, std::move(framed));
}

namespace {

class AskAgainUntilShown final : public QObject {
public:
    static constexpr int kFirstWaitMs = 2000;
    static constexpr int kLastWaitMs = 32000;

    AskAgainUntilShown(QWidget& window, xcb_connection_t* connection)
        : QObject(&window), window_(window), connection_(connection) {
        window.windowHandle()->installEventFilter(this);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &AskAgainUntilShown::check);
        timer_.start(kFirstWaitMs);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_.windowHandle() && event->type() == QEvent::Expose && window_.windowHandle()->isExposed())
            deleteLater();
        return false;
    }

private:
    void check() {
        if (!window_.isVisible() || window_.windowHandle()->isExposed() || managed()) {
            deleteLater();
            return;
        }
        // Mapped again: to a window manager a second request to show a
        // window it has not yet taken is the same request.
        xcb_map_window(connection_, static_cast<xcb_window_t>(window_.winId()));
        xcb_flush(connection_);
        const int next = timer_.interval() * 2;
        if (next > kLastWaitMs) {
            deleteLater();
        } else {
            timer_.start(next);
        }
    }

    // Whether a window manager has taken the window: it then sets WM_STATE.
    bool managed() const {
        constexpr std::string_view name = "WM_STATE";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 1, name.size(), name.data()), nullptr);
        // No such atom yet: no window manager has ever set it.
        if (atom == nullptr || atom->atom == XCB_ATOM_NONE) {
            std::free(atom);
            return false;
        }
        xcb_get_property_reply_t* property =
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, static_cast<xcb_window_t>(window_.winId()),
                                                    atom->atom, XCB_ATOM_ANY, 0, 0),
                                   nullptr);
        const bool has = property != nullptr && property->type != XCB_ATOM_NONE;
        std::free(property);
        std::free(atom);
        return has;
    }

    QWidget& window_;
    xcb_connection_t* connection_;
    QTimer timer_;
};

}  // namespace

void askAgainUntilShown(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || window.windowHandle() == nullptr) return;
    new AskAgainUntilShown(window, x11->connection());
}

void placeDialog(QWidget&) {}

void showWindowTitle(QWidget&) {}

}  // namespace tervika
