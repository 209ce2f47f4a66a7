#include "x_host.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace pm::display::x {
namespace {

constexpr int kConnectMs = 1000;  // how long reaching the server may take
constexpr int kAnswerMs = 2000;   // and then its answer, on a busy machine
constexpr int kX11Port = 6000;

using Clock = std::chrono::steady_clock;

// The parts of a DISPLAY value: [protocol/][host]:number[.screen].
struct Address {
    std::string protocol, host;
    int number = -1;
};

bool Parse(const std::string& display, Address* a) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos || colon + 1 >= display.size()) return false;
    std::string head = display.substr(0, colon);
    if (const std::size_t slash = head.find('/'); slash != std::string::npos) {
        a->protocol = head.substr(0, slash);
        head = head.substr(slash + 1);
    }
    if (head.size() >= 2 && head.front() == '[' && head.back() == ']') head = head.substr(1, head.size() - 2);
    a->host = head;
    const char* digits = display.c_str() + colon + 1;
    char* end = nullptr;
    const long number = std::strtol(digits, &end, 10);
    if (end == digits || (*end && *end != '.') || number < 0 || number > 65535 - kX11Port) return false;
    a->number = static_cast<int>(number);
    return true;
}

int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// A non-blocking connect that gives up at the deadline; -1 with `why` set.
int Connect(const sockaddr* to, socklen_t length, int family, Clock::time_point deadline, std::string* why) {
    const int fd = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *why = std::strerror(errno);
        return -1;
    }
    if (connect(fd, to, length) == 0) return fd;
    if (errno == EINPROGRESS && WaitFor(fd, POLLOUT, deadline)) {
        int error = 0;
        socklen_t size = sizeof error;
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error == 0) return fd;
        errno = error;
    } else if (errno == EINPROGRESS) {
        errno = ETIMEDOUT;
    }
    *why = std::strerror(errno);
    close(fd);
    return -1;
}

int ConnectLocal(int number, Clock::time_point deadline, std::string* why) {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    // The abstract name first, as the X libraries do, then the socket file.
    for (const bool abstract : {true, false}) {
        sockaddr_un to{};
        to.sun_family = AF_UNIX;
        std::memcpy(to.sun_path + (abstract ? 1 : 0), path.data(), path.size());
        const socklen_t length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
        const int fd = Connect(reinterpret_cast<const sockaddr*>(&to), length, AF_UNIX, deadline, why);
        if (fd >= 0) return fd;
    }
    *why = "no X server at " + path + " (" + *why + ")";
    return -1;
}

int ConnectTcp(const std::string& host, int number, Clock::time_point deadline, std::string* why) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(kX11Port + number);
    if (const int rc = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); rc != 0) {
        *why = "cannot find host " + host + " (" + gai_strerror(rc) + ")";
        return -1;
    }
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0 && MsLeft(deadline) > 0; a = a->ai_next)
        fd = Connect(a->ai_addr, a->ai_addrlen, a->ai_family, deadline, why);
    freeaddrinfo(found);
    if (fd < 0) *why = "no X server at " + host + ":" + std::to_string(number) + " (" + *why + ")";
    return fd;
}

// Sends the connection set-up and waits for the first byte of any answer:
// success, refusal or a request to authenticate all show a live server.
bool Greets(int fd, Clock::time_point deadline) {
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (send(fd, setup, sizeof setup, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof setup)) return false;
    unsigned char answer = 0;
    return WaitFor(fd, POLLIN, deadline) && recv(fd, &answer, 1, 0) == 1;
}

Window watchedWindow = 0;
bool lost = false;
unsigned long errorsSeen = 0;
std::jmp_buf* escape = nullptr;

int OnIoError(Display*) {
    lost = true;
    if (escape) std::longjmp(*escape, 1);
    return 0;
}

// Called after OnIoError returns: returning here too keeps the process,
// which then ends by its own road; the connection is not used again.
void OnIoErrorExit(Display*, void*) { lost = true; }

int OnError(Display*, XErrorEvent* e) {
    ++errorsSeen;
    if (e->resourceid == watchedWindow && (e->error_code == BadWindow || e->error_code == BadDrawable))
        lost = true;
    return 0;
}

}  // namespace

bool WaitFor(int fd, short events, Clock::time_point deadline) {
    pollfd p{fd, events, 0};
    for (;;) {
        const int n = poll(&p, 1, MsLeft(deadline));
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

int Answers(const std::string& display, std::string* why) {
    Address a;
    if (!Parse(display, &a)) {
        *why = "not a display name";
        return -1;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(kConnectMs);
    const bool local = a.host.empty() || a.host == "unix" || a.protocol == "unix";
    const int fd =
        local ? ConnectLocal(a.number, deadline, why) : ConnectTcp(a.host, a.number, deadline, why);
    if (fd < 0) return -1;
    if (Greets(fd, Clock::now() + std::chrono::milliseconds(kAnswerMs))) return fd;
    close(fd);
    *why = "the X server does not answer";
    return -1;
}

void Watch(Display* display, Window window) {
    watchedWindow = window;
    lost = false;
    XSetIOErrorHandler(OnIoError);
    XSetIOErrorExitHandler(display, OnIoErrorExit, nullptr);
    XSetErrorHandler(OnError);
}

bool Lost() { return lost; }

unsigned long ErrorsSeen() { return errorsSeen; }

void SetLost() { lost = true; }

std::jmp_buf* SetEscape(std::jmp_buf* to) {
    std::jmp_buf* const was = escape;
    escape = to;
    return was;
}

}  // namespace pm::display::x
