// Measures one start of a program on an X server without a window manager:
//
//   subscribe to the root window's map events -> spawn PROGRAM (time t0)
//   -> first top-level window mapped (t1) -> wait one second -> PSS of PROGRAM
//   -> end PROGRAM
//
// and prints "startup_ms=<t1 - t0> pss_kb=<PSS> cpu_ms=<processor time until t1>".
// The probe subscribes before the
// program exists and then only waits on the X connection, so neither its own start
// nor any polling falls into the measured time (a polling tool such as
// xdotool --sync sleeps half a second between looks).
//
// Usage: startup_probe PROGRAM [ARGUMENT...]   (DISPLAY names the server)

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

extern char** environ;

namespace {

using clock_type = std::chrono::steady_clock;

constexpr auto map_timeout = std::chrono::seconds(20);
constexpr auto settle_time = std::chrono::seconds(1);

struct connection_closer {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using connection_ptr = std::unique_ptr<xcb_connection_t, connection_closer>;

// Asks for the map events of the root window's children; true once the server has
// confirmed the subscription.
bool watch_root(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &events);
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection, cookie),
                                                                     &std::free);
    return error == nullptr;
}

// Waits for the first top-level window (not a menu or tooltip, which bypass the
// window manager) to be mapped; the time of its arrival, or nothing on time-out or
// a broken connection.
std::optional<clock_type::time_point> wait_for_map(xcb_connection_t* connection, clock_type::time_point start)
{
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (true) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const clock_type::time_point now = clock_type::now();
            const bool top_level_map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                       reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect == 0;
            std::free(event);
            if (top_level_map) {
                return now;
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            return std::nullopt;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(start + map_timeout - clock_type::now());
        if (left.count() <= 0 || poll(&descriptor, 1, static_cast<int>(left.count())) < 0) {
            return std::nullopt;
        }
    }
}

// The processor time all threads of a process have run so far, in ms, from the
// scheduler's nanosecond counters: unlike the wall time it hardly grows when other
// work competes for the processors.
double cpu_ms(pid_t pid)
{
    std::error_code error;
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double run_ns = 0;
        if (schedstat >> run_ns) {
            total += run_ns;
        }
    }
    return total / 1e6;
}

// The proportional set size of a process in kB, from the kernel's rolled-up maps.
long pss_kb(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long value = -1;
    while (rollup >> key) {
        if (key == "Pss:") {
            rollup >> value;
            return value;
        }
        rollup.ignore(4096, '\n');
    }
    return -1;
}

void end_program(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: startup_probe PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    connection_ptr connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0 || !watch_root(connection.get())) {
        std::fprintf(stderr, "startup_probe: cannot watch the X server's root window\n");
        return 1;
    }

    pid_t pid = 0;
    const clock_type::time_point start = clock_type::now();
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "startup_probe: cannot start %s\n", argv[1]);
        return 1;
    }
    const std::optional<clock_type::time_point> mapped = wait_for_map(connection.get(), start);
    if (!mapped) {
        std::fprintf(stderr, "startup_probe: %s mapped no window\n", argv[1]);
        end_program(pid);
        return 1;
    }
    const double cpu_at_map = cpu_ms(pid);
    std::this_thread::sleep_for(settle_time);
    const long pss = pss_kb(pid);
    end_program(pid);

    const std::chrono::duration<double, std::milli> startup = *mapped - start;
    std::printf("startup_ms=%.2f pss_kb=%ld cpu_ms=%.2f\n", startup.count(), pss, cpu_at_map);
    return pss < 0 ? 1 : 0;
}
