// SPDX-FileCopyrightText: The tervika developers
// SPDX-License-Identifier: MIT
#include "system/window_system.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLatin1StringView>
#include <QObject>
#include <QWidget>

#include <cstdint>
#include <cstring>
#include <utility>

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
