// Another process of the desktop session, driven by the tests:
//   set-value INDEX VALUE       WinSetSysValue, prints "1" or "0 <error code>"
//   set-colours FIRST RGB...    WinSetSysColors, prints as set-value
//   value INDEX / colour INDEX  prints the live setting
//   hammer INDEX N              sets the value to 1..N, one call each
//   watch                       prints "ready", then polls until another
//                               process changes something and prints it
//   poll-after-load INDEX FILE  takes the session (querying the value),
//                               prints "loaded", waits for FILE to exist,
//                               then polls once and prints as watch does
//   write-profile APP KEY VALUE WinWriteProfileString, prints as set-value
//   commit INDEX VALUE          WinSetSysValue, then PmCommitSysSettings,
//                               each printed as set-value; then the live
//                               value and "values" with the indices Poll
//                               hands out
//   alloc SIZE                  DosAllocSeg, prints "<rc> <selector>"
//   grow FROM TO                a FROM-byte segment filled with a pattern is
//                               resized to TO: prints "<rc> <size> <same
//                               address 0/1> <pattern intact 0/1>"
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "pm.h"
#include "settings/settings.h"

namespace {

void PrintChanges(const pm::settings::Changes& c) {
    std::printf("colours %d values", c.colours ? 1 : 0);
    for (SHORT v : c.values) std::printf(" %d=%ld", v, static_cast<long>(pm::settings::Value(v)));
    std::printf("\n");
}

void Result(bool ok) {
    if (ok) std::printf("1\n");
    else std::printf("0 %u\n", static_cast<unsigned>(ERRORIDERROR(WinGetLastError(0))));
}

long Arg(char** argv, int i) { return std::strtol(argv[i], nullptr, 0); }

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // a file size limit shows as a failed write
    if (argc < 2) return 2;
    const std::string cmd = argv[1];
    if (cmd == "set-value" && argc == 4) {
        Result(WinSetSysValue(HWND_DESKTOP, static_cast<SHORT>(Arg(argv, 2)), Arg(argv, 3)));
        std::printf("%ld\n",
                    static_cast<long>(WinQuerySysValue(HWND_DESKTOP, static_cast<SHORT>(Arg(argv, 2)))));
    } else if (cmd == "set-colours" && argc >= 3) {
        std::vector<LONG> table;
        for (int i = 3; i < argc; ++i) table.push_back(static_cast<LONG>(Arg(argv, i)));
        Result(WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, Arg(argv, 2),
                               static_cast<ULONG>(table.size()), table.data()));
    } else if (cmd == "value" && argc == 3) {
        std::printf("%ld\n",
                    static_cast<long>(WinQuerySysValue(HWND_DESKTOP, static_cast<SHORT>(Arg(argv, 2)))));
    } else if (cmd == "colour" && argc == 3) {
        std::printf("0x%06X\n", static_cast<unsigned>(WinQuerySysColor(HWND_DESKTOP, Arg(argv, 2), 0)));
    } else if (cmd == "hammer" && argc == 4) {
        for (long i = 1; i <= Arg(argv, 3); ++i)
            if (!WinSetSysValue(HWND_DESKTOP, static_cast<SHORT>(Arg(argv, 2)), i)) return 1;
    } else if (cmd == "watch") {
        pm::settings::Poll();
        std::printf("ready\n");
        std::fflush(stdout);
        for (int i = 0; i < 2000; ++i) {
            const pm::settings::Changes c = pm::settings::Poll();
            if (c.Any()) {
                PrintChanges(c);
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::printf("nothing\n");
    } else if (cmd == "poll-after-load" && argc == 4) {
        WinQuerySysValue(HWND_DESKTOP, static_cast<SHORT>(Arg(argv, 2)));
        std::printf("loaded\n");
        std::fflush(stdout);
        struct stat go;
        for (int i = 0; i < 2000 && stat(argv[3], &go) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const pm::settings::Changes c = pm::settings::Poll();
        if (c.Any()) PrintChanges(c);
        else std::printf("nothing\n");
    } else if (cmd == "write-profile" && argc == 5) {
        Result(WinWriteProfileString(1, argv[2], argv[3], argv[4]));
        char buf[256];
        WinQueryProfileString(1, argv[2], argv[3], "(none)", buf, sizeof buf);
        std::printf("%s\n", buf);
    } else if (cmd == "commit" && argc == 4) {
        const auto index = static_cast<SHORT>(Arg(argv, 2));
        Result(WinSetSysValue(HWND_DESKTOP, index, Arg(argv, 3)));
        Result(PmCommitSysSettings(0));
        std::printf("%ld\nvalues", static_cast<long>(WinQuerySysValue(HWND_DESKTOP, index)));
        for (SHORT v : pm::settings::Poll().values) std::printf(" %d", v);
        std::printf("\n");
    } else if (cmd == "alloc" && argc == 3) {
        SEL sel = 0;
        const USHORT rc = DosAllocSeg(static_cast<USHORT>(Arg(argv, 2)), &sel, 0);
        std::printf("%u %u\n", rc, sel);
    } else if (cmd == "grow" && argc == 4) {
        SEL sel = 0;
        const auto from = static_cast<USHORT>(Arg(argv, 2));
        if (DosAllocSeg(from, &sel, 0) != 0) return 1;
        auto* before = static_cast<unsigned char*>(MAKEP(sel, 0));
        for (unsigned i = 0; i < from; ++i) before[i] = static_cast<unsigned char>(i * 7);
        const USHORT rc = DosReallocSeg(static_cast<USHORT>(Arg(argv, 3)), sel);
        ULONG size = 0;
        DosSizeSeg(sel, &size);
        auto* after = static_cast<unsigned char*>(MAKEP(sel, 0));
        bool intact = true;
        for (unsigned i = 0; i < from && i < size; ++i)
            intact = intact && after[i] == static_cast<unsigned char>(i * 7);
        std::printf("%u %u %d %d\n", rc, static_cast<unsigned>(size), after == before, intact);
    } else {
        return 2;
    }
    return 0;
}
