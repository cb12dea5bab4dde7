// Kadenzo's startup on Linux against its floor: each program started in turn on the X server of
// $DISPLAY, timed from just before fork() until the X server reports the first drawing into its
// top-level window (a DAMAGE notification; a Qt window has no background of its own, so the first
// drawing is its first frame, which Qt flushes whole), and its peak resident memory (VmHWM) read
// once the window has settled.
//
// Only one program runs at a time and no window manager is expected: the first top-level window
// mapped with the program's _NET_WM_PID is taken as its window.
//
// Usage: startup_measure <runs> <floor program> <kadenzo program>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/startup/runs.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using startup::Program;
using startup::Sample;

constexpr auto windowTimeout = std::chrono::seconds(20);
constexpr auto exitTimeout = std::chrono::seconds(3);

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }  // xcb hands out malloc'ed replies
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

uint8_t typeOf(const xcb_generic_event_t& event) {
    return event.response_type & 0x7f;  // without the SendEvent bit
}

bool intersect(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The X server, watched at its root for new top-level windows and for drawing anywhere on the
// screen: damage on the root covers its subwindows, as nothing composites them.
class XServer {
public:
    XServer() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) {
            fail("cannot connect to the X server of $DISPLAY");
        }
        const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen.root;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || !damage->present) {
            fail("the X server has no DAMAGE extension");
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection_,
            xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION,
                                     XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        // The software cursor is drawn into the screen too; keep it away from the windows.
        xcb_warp_pointer(connection_, XCB_NONE, root_, 0, 0, 0, 0,
                         static_cast<int16_t>(screen.width_in_pixels - 1),
                         static_cast<int16_t>(screen.height_in_pixels - 1));
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        damage_ = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        const char name[] = "_NET_WM_PID";
        XcbPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr));
        if (!atom) {
            fail("cannot intern _NET_WM_PID");
        }
        pidAtom_ = atom->atom;
        discardPending();
    }
    ~XServer() { xcb_disconnect(connection_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    int fd() const { return xcb_get_file_descriptor(connection_); }
    uint8_t damageEvent() const { return damageEvent_; }

    XcbPtr<xcb_generic_event_t> nextEvent() const {
        if (xcb_connection_has_error(connection_)) {
            fail("the X connection broke");
        }
        return XcbPtr<xcb_generic_event_t>(xcb_poll_for_event(connection_));
    }

    // Whether the window mapped is a top-level window of the process `pid`.
    bool belongsTo(const xcb_map_notify_event_t& map, pid_t pid) const {
        if (map.event != root_ || map.override_redirect) {
            return false;
        }
        XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, map.window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4 &&
               *static_cast<uint32_t*>(xcb_get_property_value(reply.get())) ==
                   static_cast<uint32_t>(pid);
    }

    // The window's place on the screen; none once it is gone.
    std::optional<xcb_rectangle_t> placeOf(xcb_window_t window) const {
        XcbPtr<xcb_get_geometry_reply_t> reply(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (!reply) {
            return std::nullopt;
        }
        return xcb_rectangle_t{reply->x, reply->y, reply->width, reply->height};
    }

    // Waits a while until `window` is gone, so that the screen it leaves is drawn before the next
    // program starts.
    void waitUntilDestroyed(xcb_window_t window) const {
        const Clock::time_point deadline = Clock::now() + exitTimeout;
        while (Clock::now() < deadline) {
            while (const auto event = nextEvent()) {
                if (typeOf(*event) == XCB_DESTROY_NOTIFY &&
                    reinterpret_cast<const xcb_destroy_notify_event_t&>(*event).window == window) {
                    return;
                }
            }
            pollfd input{fd(), POLLIN, 0};
            poll(&input, 1, 50);
        }
    }

    // Forgets the damage and the events so far, once the server has answered all sent before.
    void discardPending() const {
        xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (nextEvent()) {
        }
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_damage_damage_t damage_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
};

// A program started without arguments, ended (SIGTERM, after a while SIGKILL) and reaped when
// this goes.
class Child {
public:
    explicit Child(const std::string& path) : pid_(fork()) {
        if (pid_ < 0) {
            fail(std::string("fork: ") + std::strerror(errno));
        }
        if (pid_ == 0) {
            char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
            execv(path.c_str(), argv);
            std::perror(path.c_str());
            _exit(127);
        }
        pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
        if (pidfd_ < 0) {
            const int error = errno;
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            fail(std::string("pidfd_open: ") + std::strerror(error));
        }
    }
    ~Child() {
        kill(pid_, SIGTERM);
        if (!waitForEnd(exitTimeout)) {
            kill(pid_, SIGKILL);
        }
        waitpid(pid_, nullptr, 0);
        close(pidfd_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    int pidfd() const { return pidfd_; }

    bool waitForEnd(std::chrono::milliseconds timeout) const {
        pollfd ended{pidfd_, POLLIN, 0};
        return poll(&ended, 1, static_cast<int>(timeout.count())) > 0;
    }

    double peakMiB() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.starts_with("VmHWM:")) {
                return std::stod(line.substr(6)) / 1024.0;  // the kernel writes kB
            }
        }
        fail("no VmHWM for process " + std::to_string(pid_));
    }

private:
    pid_t pid_;
    int pidfd_ = -1;
};

// A private folder, removed with all in it when this goes.
struct RuntimeFolder {
    RuntimeFolder() {
        if (mkdtemp(path.data()) == nullptr) {
            fail(std::string("mkdtemp: ") + std::strerror(errno));
        }
    }
    ~RuntimeFolder() { std::filesystem::remove_all(path); }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    std::string path = (std::filesystem::temp_directory_path() / "startup-XXXXXX").string();
};

struct Painted {
    xcb_window_t window;
    Clock::time_point at;
};

// Waits for the first drawing into the child's top-level window.
Painted waitForPaint(const XServer& server, const Child& child, const std::string& path) {
    const Clock::time_point deadline = Clock::now() + windowTimeout;
    xcb_window_t window = XCB_NONE;
    xcb_rectangle_t place{};
    for (;;) {
        while (const auto event = server.nextEvent()) {
            const uint8_t type = typeOf(*event);
            if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(*event);
                if (const auto mapped = server.placeOf(map.window);
                    mapped && server.belongsTo(map, child.pid())) {
                    window = map.window;
                    place = *mapped;
                }
            } else if (type == XCB_CONFIGURE_NOTIFY && window != XCB_NONE) {
                const auto& configure =
                    reinterpret_cast<const xcb_configure_notify_event_t&>(*event);
                if (configure.window == window) {
                    place = {configure.x, configure.y, configure.width, configure.height};
                }
            } else if (type == server.damageEvent() && window != XCB_NONE &&
                       intersect(place,
                                 reinterpret_cast<const xcb_damage_notify_event_t&>(*event).area)) {
                return {window, Clock::now()};
            }
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            fail(path + ": no window painted within " +
                 std::to_string(std::chrono::seconds(windowTimeout).count()) + " s");
        }
        pollfd ready[2] = {{server.fd(), POLLIN, 0}, {child.pidfd(), POLLIN, 0}};
        poll(ready, 2, static_cast<int>(left.count()));
        if ((ready[1].revents & POLLIN) != 0) {
            fail(path + ": the program ended by itself");
        }
    }
}

Sample measure(const XServer& server, const std::string& path) {
    server.discardPending();
    const Clock::time_point start = Clock::now();
    Sample sample{};
    xcb_window_t window = XCB_NONE;
    {
        const Child child(path);
        const Painted painted = waitForPaint(server, child, path);
        window = painted.window;
        sample.paintedMs = std::chrono::duration<double, std::milli>(painted.at - start).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(startup::settleMs));
        sample.peakMiB = child.peakMiB();
    }
    server.waitUntilDestroyed(window);
    return sample;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc == 4 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::fputs("Usage: startup_measure <runs> <floor program> <kadenzo program>\n", stderr);
        return 2;
    }
    // The programs run on this X server, with a runtime folder of their own and no desktop
    // session to talk to.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const char* session : {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER"}) {
        unsetenv(session);
    }
    try {
        const RuntimeFolder runtime;
        setenv("XDG_RUNTIME_DIR", runtime.path.c_str(), 1);
        const XServer server;
        const auto measured = startup::measureInTurn(runs, [&](Program program) {
            return std::optional(measure(server, argv[program == Program::Floor ? 2 : 3]));
        });
        startup::printReport(*measured);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_measure: %s\n", e.what());
        return 1;
    }
}
