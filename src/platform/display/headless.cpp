#include "headless.h"

#include <poll.h>

namespace pm::display {

bool Headless::NextEvent(input::Event*, int timeoutMs, int watchFd) {
    if (timeoutMs == 0) return false;
    pollfd watched{watchFd, POLLIN, 0};
    // With no descriptor poll() just sleeps; a signal ends the sleep early,
    // which the caller sees as no input.
    poll(&watched, watchFd >= 0 ? 1 : 0, timeoutMs);
    return false;
}

}  // namespace pm::display
