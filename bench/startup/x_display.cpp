/*
 * Connects to the X server of $DISPLAY and sets up what a startup measurement watches: structure
 * events of the root's children, a DAMAGE object on the root that reports each drawn rectangle,
 * and the _NET_WM_PID atom. Each top-level window is then identified by pidOf and placed by
 * geometryOf. Between runs, sync and discardPending clear the damage and the queued events, and
 * waitUntilDestroyed waits for a window to go. Every failure of setup or of the connection is
 * raised through fail.
 */
#include "bench/startup/x_display.hpp"

#include <poll.h>

#include <chrono>
#include <cstring>

#include "bench/startup/measurement.hpp"

namespace startup {

Display::Display() {
    // The order matters: root_ is needed by the pointer warp and by watchRoot, and watchRoot
    // creates damage_ before sync subtracts it.
    const xcb_screen_t& screen = connect();
    root_ = screen.root;
    damageEvent_ = queryDamage();
    // The software cursor is drawn into the screen too; keep it away from the windows.
    xcb_warp_pointer(conn_, XCB_NONE, root_, 0, 0, 0, 0,
                     static_cast<int16_t>(screen.width_in_pixels - 1),
                     static_cast<int16_t>(screen.height_in_pixels - 1));
    watchRoot();
    pidAtom_ = atom("_NET_WM_PID");
    sync();
}

const xcb_screen_t& Display::connect() {
    int screenNumber = 0;
    conn_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(conn_)) {
        fail("cannot connect to the X server of $DISPLAY");
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
    // xcb_connect reports which screen $DISPLAY names; walk the roots to it.
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&it);
    }
    return *it.data;
}

// The number of the DAMAGE notification event.
uint8_t Display::queryDamage() const {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
    if (!damage || !damage->present) {
        fail("the X server has no DAMAGE extension");
    }
    // The DAMAGE version is negotiated before any other request of the extension.
    XcbPtr<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        conn_, xcb_damage_query_version(conn_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    if (!version) {
        fail("DAMAGE version query failed");
    }
    return damage->first_event + XCB_DAMAGE_NOTIFY;
}

void Display::watchRoot() {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
    damage_ = xcb_generate_id(conn_);
    // Raw rectangles: a notification for every drawing, not only the first after each subtract.
    xcb_damage_create(conn_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
}

xcb_atom_t Display::atom(const char* name) const {
    XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    if (!reply) {
        fail(std::string("cannot intern ") + name);
    }
    return reply->atom;
}

std::optional<pid_t> Display::pidOf(xcb_window_t window) const {
    XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
        return std::nullopt;
    }
    // The one 32-bit CARDINAL is read as the process id.
    return static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply.get())));
}

std::optional<Rect> Display::geometryOf(xcb_window_t window) const {
    XcbPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, window), nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return Rect{reply->x, reply->y, reply->width, reply->height};
}

void Display::check() const {
    if (xcb_connection_has_error(conn_)) {
        fail("the X connection broke");
    }
}

void Display::sync() const {
    xcb_damage_subtract(conn_, damage_, XCB_NONE, XCB_NONE);
    // A round trip: its reply comes only after the server has handled every earlier request, so
    // all events those requests caused are queued by then.
    std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    check();
}

void Display::discardPending() const {
    sync();
    while (nextEvent()) {
    }
}

void Display::waitUntilDestroyed(xcb_window_t window) const {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
    // With no window there is nothing to wait for.
    bool destroyed = window == XCB_NONE;
    while (!destroyed && Clock::now() < deadline) {
        while (auto event = nextEvent()) {
            if (typeOf(*event) == XCB_DESTROY_NOTIFY &&
                reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window == window) {
                destroyed = true;
            }
        }
        if (!destroyed) {
            // Waits at most 50 ms for input, so the deadline is checked again.
            pollfd x{fd(), POLLIN, 0};
            poll(&x, 1, 50);
        }
    }
}

}  // namespace startup
