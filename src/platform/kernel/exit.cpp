#include <cstdlib>

#include "pm_kernel.h"
#include "trace/trace.h"

// The stand-in runs one thread, so ending the thread ends the process too.
// std::exit runs what the other parts registered with atexit.
extern "C" VOID APIENTRY DosExit(USHORT action, USHORT result) {
    if (pm::trace::Enabled()) {
        pm::trace::Line(std::string("DosExit(") + (action == EXIT_PROCESS ? "EXIT_PROCESS" : "EXIT_THREAD") +
                        ", " + std::to_string(result) + ")");
    }
    std::exit(result);
}
