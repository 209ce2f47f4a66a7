#include "ending/ending.h"

#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace pm::ending {
namespace {

constexpr int kCaught[] = {SIGINT, SIGTERM, SIGHUP};

// Written by the signal handler, so only lock-free atomics and a pipe.
std::atomic<int> caughtSignal{0};
std::atomic<bool> raised{false};
int wakePipe[2] = {-1, -1};

struct Raised {
    std::mutex mutex;
    Request request;
};
Raised& RaisedRequest() {
    static Raised* r = new Raised;  // read from atexit handlers too
    return *r;
}

void Wake() {
    if (wakePipe[1] < 0) return;
    const char byte = 1;
    // A full pipe is already readable: losing this byte loses nothing.
    [[maybe_unused]] const ssize_t n = write(wakePipe[1], &byte, 1);
}

void OnSignal(int number) {
    int none = 0;
    caughtSignal.compare_exchange_strong(none, number);
    const int saved = errno;
    Wake();
    errno = saved;
}

void MakeWakePipe() {
    if (wakePipe[0] >= 0) return;
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
}

std::string SignalName(int number) {
    switch (number) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        default: return "signal " + std::to_string(number);
    }
}

}  // namespace

void IgnoreFileSizeSignal() {
    static const bool done = [] {
        signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)done;
}

void CatchSignals() {
    static const bool done = [] {
        IgnoreFileSizeSignal();
        MakeWakePipe();
        struct sigaction action;
        memset(&action, 0, sizeof action);
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        // Restarted system calls keep reads and writes whole; the second
        // signal finds the default action back and ends the process.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        for (int number : kCaught) sigaction(number, &action, nullptr);
        return true;
    }();
    (void)done;
}

void Raise(int exitCode, const std::string& reason) {
    Raised& r = RaisedRequest();
    {
        std::lock_guard lock(r.mutex);
        if (raised.load() || caughtSignal.load() != 0) return;
        r.request = {exitCode, reason};
        raised.store(true);
    }
    MakeWakePipe();
    Wake();
}

bool Pending() { return caughtSignal.load(std::memory_order_relaxed) != 0 || raised.load(); }

Request Current() {
    Raised& r = RaisedRequest();
    std::lock_guard lock(r.mutex);
    if (raised.load()) return r.request;
    if (const int number = caughtSignal.load(); number != 0)
        return {128 + number, "ended by " + SignalName(number)};
    return {};
}

int WakeFd() {
    MakeWakePipe();
    return wakePipe[0];
}

}  // namespace pm::ending
