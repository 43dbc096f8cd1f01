// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quillet-startup-probe PROGRAM [ARGUMENTS...]
//
// Starts a program on the X display of DISPLAY and times, from the moment it is
// started, the mapping of its first top-level window and the last drawing into
// that window before the window has stayed untouched for a second. The times come
// from the X server's own events (MapNotify, and DamageNotify of the DAMAGE
// extension), so the program under test needs no change and nothing is sampled.
// Prints one line:
//
//     mapped_ms=<ms> drawn_ms=<ms> size=<width>x<height>
//
// and ends the program. Exit code 1 when the display, the extension or the program
// cannot be had, 2 when no window was drawn within 30 seconds.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto quietTime = 1s;
constexpr auto giveUpAfter = 30s;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The child ends with the probe, whatever way the probe leaves.
class Started {
public:
    explicit Started(char** argv)
    {
        if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv, environ) != 0) pid_ = -1;
    }
    ~Started()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    bool ok() const { return pid_ > 0; }
    bool ended() const { return waitpid(pid_, nullptr, WNOHANG) == pid_; }

private:
    pid_t pid_ = -1;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 1;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display (DISPLAY=%s)\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    std::unique_ptr<xcb_damage_query_version_reply_t, FreeReply> version(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t watchChildren = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &watchChildren);
    xcb_flush(x);

    const Clock::time_point start = Clock::now();
    Started program(argv + 1);
    if (!program.ok()) {
        std::fprintf(stderr, "cannot start %s\n", argv[1]);
        return 1;
    }

    xcb_window_t window = XCB_NONE;
    Clock::time_point mapped{}, drawn{};
    bool anyDrawing = false;
    pollfd events{xcb_get_file_descriptor(x), POLLIN, 0};
    while (Clock::now() - start < giveUpAfter && !program.ended()) {
        if (anyDrawing && Clock::now() - drawn >= quietTime) break;
        poll(&events, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const Clock::time_point now = Clock::now();
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) {
                    window = map->window;
                    mapped = now;
                    xcb_damage_create(x, xcb_generate_id(x), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(x);
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                drawn = now;
                anyDrawing = true;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(x)) break;
    }
    if (!anyDrawing) {
        std::fprintf(stderr, "%s drew no window\n", argv[1]);
        return 2;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    std::printf("mapped_ms=%.0f drawn_ms=%.0f size=%dx%d\n", millisecondsBetween(start, mapped),
                millisecondsBetween(start, drawn), geometry ? geometry->width : 0, geometry ? geometry->height : 0);
    xcb_disconnect(x);
    return 0;
}
