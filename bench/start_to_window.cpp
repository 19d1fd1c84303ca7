// Starts a program and says how long it took until the X server mapped its first window:
//   start_to_window PROGRAM [ARGUMENT...]
// prints "PID MILLISECONDS" and leaves the program running; exit status 1 when the program
// ended or showed no window within a minute.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLongestWait = std::chrono::minutes(1);

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const auto cookie = xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The process the window says it belongs to (toolkits set _NET_WM_PID before mapping).
pid_t WindowPid(xcb_connection_t* x, xcb_window_t window, xcb_atom_t pidAtom) {
    const auto cookie = xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) {
        return 0;
    }
    return static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply.get())));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: start_to_window PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x) != 0) {
        std::fputs("start_to_window: no X server\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = Atom(x, "_NET_WM_PID");

    pid_t child = 0;
    const auto started = Clock::now();
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror("start_to_window");
        return 1;
    }
    while (Clock::now() - started < kLongestWait) {
        pollfd ready{xcb_get_file_descriptor(x), POLLIN, 0};
        ::poll(&ready, 1, 100);
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const auto mapped = Clock::now();
            const bool isMap = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const bool ours =
                isMap && !map->override_redirect && WindowPid(x, map->window, pidAtom) == child;
            std::free(event);
            if (ours) {
                const auto ms = std::chrono::duration<double, std::milli>(mapped - started);
                std::printf("%d %.1f\n", static_cast<int>(child), ms.count());
                return 0;
            }
        }
        if (xcb_connection_has_error(x) != 0 || ::waitpid(child, nullptr, WNOHANG) == child) {
            break;
        }
    }
    std::fprintf(stderr, "start_to_window: %s showed no window\n", argv[1]);
    return 1;
}
