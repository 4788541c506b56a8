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
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <dirent.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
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

bool disprovedGuess(QStringView message, const QStringList& categories) {
    // The X11 platform's own messages come only from a plugin that loaded.
    return message.startsWith(QLatin1StringView("From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed")) &&
           categories.contains(QLatin1StringView("qt.qpa.xcb"));
}

namespace {

// Where libwayland connects: to WAYLAND_DISPLAY (wayland-0 when unset), a
// path of its own when absolute, otherwise in XDG_RUNTIME_DIR.
std::string waylandSocket() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const std::string name = display != nullptr && *display != '\0' ? display : "wayland-0";
    if (name.front() == '/') return name;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return {};
    return std::string(runtime) + '/' + name;
}

bool sameFile(const char* one, const char* other) {
    struct stat a {};
    struct stat b {};
    return stat(one, &a) == 0 && stat(other, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether one of the program's sockets is connected to `path` (the same
// file, however named) and its other end has hung up.
bool hungUp(const std::string& path) {
    DIR* fds = opendir("/proc/self/fd");
    if (fds == nullptr) return false;
    bool found = false;
    while (const dirent* entry = readdir(fds)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == dirfd(fds)) continue;
        sockaddr_un peer{};
        socklen_t length = sizeof peer;
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            peer.sun_family != AF_UNIX || length <= offsetof(sockaddr_un, sun_path) || peer.sun_path[0] == '\0')
            continue;
        const std::string peerPath(peer.sun_path, strnlen(peer.sun_path, length - offsetof(sockaddr_un, sun_path)));
        if (peerPath != path && !sameFile(peerPath.c_str(), path.c_str())) continue;
        pollfd connection{static_cast<int>(fd), POLLRDHUP, 0};
        if (poll(&connection, 1, 0) == 1 && (connection.revents & (POLLHUP | POLLRDHUP)) != 0) {
            found = true;
            break;
        }
    }
    closedir(fds);
    return found;
}

}  // namespace

// Only Wayland's connection is watched: the X11 platform ends the program
// itself when its connection breaks.
struct ConnectionWatch::Watch {
    static constexpr std::chrono::milliseconds kLook{500};

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
    std::string path;
};

namespace {

QString brokenReason(const std::string& path) {
    return QStringLiteral("The Wayland connection broke: the compositor at %1 hung up")
        .arg(QString::fromLocal8Bit(path));
}

}  // namespace

ConnectionWatch::ConnectionWatch(std::function<void(const QString&)> broke) : watch_(std::make_unique<Watch>()) {
    // Read now, before Qt starts: getenv is not safe beside a setenv on
    // another thread.
    watch_->path = waylandSocket();
    if (watch_->path.empty()) return;
    watch_->thread = std::thread([watch = watch_.get(), path = watch_->path, broke = std::move(broke)] {
        std::unique_lock lock(watch->mutex);
        // A hang-up seen at one look that is still there at the next: the
        // platform has had its chance to end the program itself.
        bool seen = false;
        while (!watch->wake.wait_for(lock, Watch::kLook, [watch] { return watch->stopping; })) {
            const bool now = hungUp(path);
            if (now && seen) {
                lock.unlock();
                broke(brokenReason(path));
                return;
            }
            seen = now;
        }
    });
}

ConnectionWatch::~ConnectionWatch() {
    if (!watch_->thread.joinable()) return;
    {
        const std::lock_guard lock(watch_->mutex);
        watch_->stopping = true;
    }
    watch_->wake.notify_one();
    watch_->thread.join();
}

QString ConnectionWatch::brokenNow() const {
    return !watch_->path.empty() && hungUp(watch_->path) ? brokenReason(watch_->path) : QString();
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
