// How long the user waits for the main window: from the start of the program's process until its window
// is mapped on the X display, the program started afresh each time as a user starts it. Needs an X
// server; under Xvfb:
//   xvfb-run -a build/bin/windowmap_bench
// Target: a median under 100 ms. One run starts the program ten times; the counter "median" is the
// median of the ten times (the Time column their mean).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace balka {

namespace {

using Clock = std::chrono::steady_clock;

struct XcbDisconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

// Our environment without QT_QPA_PLATFORM, so that the program opens its window on the display.
std::vector<char*> ProgramEnvironment() {
    std::vector<char*> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string(*variable).starts_with("QT_QPA_PLATFORM=")) {
            variables.push_back(*variable);
        }
    }
    variables.push_back(nullptr);
    return variables;
}

pid_t StartProgram() {
    char program[] = BALKA_WINDOW_PATH;
    char* arguments[] = {program, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> environment = ProgramEnvironment();
    pid_t child = -1;
    if (posix_spawn(&child, program, &actions, nullptr, arguments, environment.data()) != 0) {
        child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Waits for a top-level window to be mapped; false when the program ends first or ten seconds pass.
bool WaitForMappedWindow(xcb_connection_t* connection, pid_t child) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect == 0;
            std::free(event);
            if (mapped) {
                return true;
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            return false;
        }
        poll(&display, 1, 20);
    }
    return false;
}

void WindowMappedFromProcessStart(benchmark::State& state) {
    const XcbConnection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        state.SkipWithError("needs an X display: run it under xvfb-run -a");
        return;
    }
    // Every window mapped on the screen is reported to us.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.get(), screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection.get());
    std::vector<double> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const pid_t child = StartProgram();
        if (child < 0) {
            state.SkipWithError("cannot start " BALKA_WINDOW_PATH);
            break;
        }
        const bool mapped = WaitForMappedWindow(connection.get(), child);
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(times.back());
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        if (!mapped) {
            state.SkipWithError("the program mapped no window");
            break;
        }
    }
    if (state.error_occurred()) {
        return;
    }
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    const double median = times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    state.counters["median_ms"] = median * 1000;
    state.counters["min_ms"] = times.front() * 1000;
    state.counters["max_ms"] = times.back() * 1000;
}
BENCHMARK(WindowMappedFromProcessStart)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace balka
