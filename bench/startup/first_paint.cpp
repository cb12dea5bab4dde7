/*
 * Measures one start of a program on an X server. The program is started, then server events are
 * read until a top-level window of that process is mapped and first drawn into, and for a settle
 * time after that. FirstPaintWatch turns the events into a Sample, watchUntilSettled feeds it
 * events while polling the X connection and the program's pidfd, and measure ends the program and
 * waits for its window to go both on success and on a throw.
 */
#include "bench/startup/first_paint.hpp"

#include <poll.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "bench/startup/child_process.hpp"

namespace startup {

namespace {

// Follows the events of the X server: the program's top-level window, its place, and the first
// drawing into it.
class FirstPaintWatch {
public:
    FirstPaintWatch(const Display& display, const Program& program, pid_t pid,
                    Clock::time_point start, bool verbose)
        : display_(display), program_(program), pid_(pid), start_(start), verbose_(verbose) {}

    // Until a window is chosen only map events count; configure and damage events count only after
    // that.
    void handle(const xcb_generic_event_t& event) {
        const uint8_t type = typeOf(event);
        if (type == XCB_MAP_NOTIFY && window_ == XCB_NONE) {
            onMap(reinterpret_cast<const xcb_map_notify_event_t&>(event));
        } else if (type == XCB_CONFIGURE_NOTIFY && window_ != XCB_NONE) {
            onConfigure(reinterpret_cast<const xcb_configure_notify_event_t&>(event));
        } else if (type == display_.damageEvent() && window_ != XCB_NONE) {
            onDamage(reinterpret_cast<const xcb_damage_notify_event_t&>(event));
        }
    }

    xcb_window_t window() const { return window_; }
    bool painted() const { return painted_; }
    // Until the first frame the deadline, after it the end of the settle time.
    Clock::time_point waitUntil(Clock::time_point deadline,
                                std::chrono::milliseconds settle) const {
        return painted_ ? paintedAt_ + settle : deadline;
    }
    const Sample& sample() const { return sample_; }

private:
    // Takes the first window mapped directly on the root, not override-redirect, whose owner is
    // pid_; one whose geometry cannot be read is skipped, so a later map may still be chosen.
    void onMap(const xcb_map_notify_event_t& map) {
        if (map.event != display_.root() || map.override_redirect ||
            display_.pidOf(map.window) != pid_) {
            return;
        }
        if (const auto geometry = display_.geometryOf(map.window)) {
            window_ = map.window;
            rect_ = *geometry;
            sample_.mappedMs = msBetween(start_, Clock::now());
            sample_.width = rect_.width;
            sample_.height = rect_.height;
        }
    }

    void onConfigure(const xcb_configure_notify_event_t& configure) {
        if (configure.window == window_) {
            rect_ = {configure.x, configure.y, configure.width, configure.height};
        }
    }

    void onDamage(const xcb_damage_notify_event_t& damage) {
        // Damage that does not overlap the window's current rectangle, kept up to date by
        // onConfigure, is ignored.
        if (!rect_.intersects(damage.area)) {
            return;
        }
        const Clock::time_point now = Clock::now();
        if (verbose_) {
            std::fprintf(stderr, "  %s: %.1f ms drawn %dx%d+%d+%d\n", program_.name.c_str(),
                         msBetween(start_, now), damage.area.width, damage.area.height,
                         damage.area.x, damage.area.y);
        }
        // Only the first overlapping damage is recorded: its time, the program's CPU time at that
        // moment, and whether that one area covered the whole window. Later damage is only printed
        // when verbose.
        if (!painted_) {
            painted_ = true;
            paintedAt_ = now;
            sample_.startupMs = msBetween(start_, now);
            sample_.cpuMs = cpuMs(pid_);
            sample_.wholeFirstPaint = rect_.coveredBy(damage.area);
        }
    }

    const Display& display_;
    const Program& program_;
    pid_t pid_;
    Clock::time_point start_;
    bool verbose_;
    xcb_window_t window_ = XCB_NONE;
    Rect rect_;
    bool painted_ = false;
    Clock::time_point paintedAt_;
    Sample sample_;
};

// Waits until the X connection has input or the program ends; false on timeout.
bool waitForInput(const Display& display, int pidfd, Clock::time_point deadline, bool& exited) {
    // Rounded up, so 0.2 ms left waits 1 ms instead of counting as a timeout; zero or less means
    // the deadline has passed.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
        return false;
    }
    pollfd fds[2] = {{display.fd(), POLLIN, 0}, {pidfd, POLLIN, 0}};
    const int ready = poll(fds, 2, static_cast<int>(left.count()));
    // An interrupted poll leaves every revents at zero, so the caller just handles events and
    // waits again.
    if (ready < 0 && errno != EINTR) {
        fail(std::string("poll: ") + std::strerror(errno));
    }
    exited = (fds[1].revents & POLLIN) != 0;
    return true;
}

// Until the first frame, then for the settle time; events keep flowing meanwhile.
void watchUntilSettled(const Display& display, FirstPaintWatch& watch, int pidfd,
                       const Program& program, const Options& options, Clock::time_point deadline) {
    bool settled = false;
    while (!settled) {
        while (auto event = display.nextEvent()) {
            watch.handle(*event);
        }
        display.check();
        const Clock::time_point until =
            watch.waitUntil(deadline, std::chrono::milliseconds(options.settleMs));
        bool exited = false;
        // A timeout before the first paint fails the run; after it, the timeout means the settle
        // time is over.
        if (!waitForInput(display, pidfd, until, exited)) {
            if (!watch.painted()) {
                fail(program.name + ": no window painted within " +
                     std::to_string(options.timeoutMs) + " ms");
            }
            settled = true;
        }
        // A program that exits during the watch, before or after its paint, fails the run.
        if (exited) {
            fail(program.name + ": the program ended by itself");
        }
    }
}

// Ends the program and waits until its window is gone from the server.
void stop(const Display& display, const ChildProcess& child, xcb_window_t window) {
    endProgram(child);
    display.waitUntilDestroyed(window);
    // Dropping what is left, such as the window's unmap and destroy events, keeps them from
    // reaching the next run.
    display.discardPending();
}

}  // namespace

Sample measure(const Display& display, const Program& program, const Options& options) {
    display.discardPending();
    // The clock starts before the fork, so the startup time includes creating the process.
    const Clock::time_point start = Clock::now();
    const ChildProcess child = startProgram(program.path);
    FirstPaintWatch watch(display, program, child.pid, start, options.verbose);
    Sample sample;
    try {
        watchUntilSettled(display, watch, child.pidfd, program, options,
                          start + std::chrono::milliseconds(options.timeoutMs));
        sample = watch.sample();
        // Peak memory is read here, before stop reaps the process.
        sample.peakMiB = peakMiB(child.pid);
    } catch (...) {
        stop(display, child, watch.window());
        throw;
    }
    stop(display, child, watch.window());
    return sample;
}

}  // namespace startup
