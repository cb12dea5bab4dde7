// The connection to the X server, watching the root window for new top-level windows and for
// drawing anywhere on the screen (damage on the root covers its subwindows; no compositing is
// involved).
#pragma once

#include <sys/types.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace startup {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }  // xcb hands out malloc'ed replies
};
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool intersects(const xcb_rectangle_t& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
    bool coveredBy(const xcb_rectangle_t& r) const {
        return r.x <= x && r.y <= y && r.x + r.width >= x + width && r.y + r.height >= y + height;
    }
};

// The type of an event, without the SendEvent bit.
inline uint8_t typeOf(const xcb_generic_event_t& event) {
    return event.response_type & 0x7f;
}

class Display {
public:
    Display();
    ~Display() { xcb_disconnect(conn_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_window_t root() const { return root_; }
    uint8_t damageEvent() const { return damageEvent_; }
    int fd() const { return xcb_get_file_descriptor(conn_); }

    std::optional<pid_t> pidOf(xcb_window_t window) const;
    std::optional<Rect> geometryOf(xcb_window_t window) const;

    // Fails once the connection is broken.
    void check() const;
    // Forgets the damage so far and waits until the server has answered everything sent before.
    void sync() const;
    // As sync(), and drops the events that came in meanwhile.
    void discardPending() const;
    // Waits up to a few seconds until `window` is gone from the server; XCB_NONE is gone.
    void waitUntilDestroyed(xcb_window_t window) const;

    XcbPtr<xcb_generic_event_t> nextEvent() const {
        return XcbPtr<xcb_generic_event_t>(xcb_poll_for_event(conn_));
    }

private:
    const xcb_screen_t& connect();
    uint8_t queryDamage() const;
    void watchRoot();
    xcb_atom_t atom(const char* name) const;

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_damage_damage_t damage_ = XCB_NONE;
    xcb_atom_t pidAtom_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
};

}  // namespace startup
