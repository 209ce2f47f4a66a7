// pmdesk: the desktop's own tool.  Shows the live settings and the user
// profile, and ends the session so that the next start is a system start.
#include <cstdio>
#include <cstring>

#include "pm_sys.h"
#include "pm_win.h"
#include "settings/settings.h"

namespace {

// Returns 2 itself, so main can print the text and leave in one statement.
int Usage() {
    std::fputs("usage: pmdesk show | profile | reset\n"
               "  show     the live settings: SYSCLR <index> <red> <green> <blue>, then SV <index> <value>\n"
               "  profile  the user profile: <application> <key> <value>, one a line\n"
               "  reset    end the desktop session; the next start is made from the profile\n",
               stderr);
    return 2;
}

int Show() {
    // The colour indices are consecutive, so counting from the first to the last visits each one.
    for (LONG index = SYSCLR_BUTTONLIGHT; index <= SYSCLR_HELPHILITE; ++index) {
        // The colour is packed as 0x00RRGGBB, and the shifts and masks take it apart: 0x00CC8040
        // prints as 204 128 64.
        const auto rgb = static_cast<ULONG>(WinQuerySysColor(HWND_DESKTOP, index, 0));
        std::printf("SYSCLR %d %u %u %u\n", static_cast<int>(index), (rgb >> 16) & 0xFF,
                    (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    // The lines come out in the order of this list, so a value added here appears in the output at
    // its place.
    const SHORT values[] = {SV_SWAPBUTTON, SV_DBLCLKTIME, SV_CXSIZEBORDER, SV_CYSIZEBORDER,
                            SV_ALARM,      SV_CURSORRATE, SV_TASKLISTMOUSEACCESS};
    for (SHORT index : values)
        std::printf("SV %d %d\n", index, static_cast<int>(WinQuerySysValue(HWND_DESKTOP, index)));
    // A write error may stay hidden in the buffer until the flush, which therefore decides the
    // exit code.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int Profile() {
    for (const pm::settings::ProfileEntry& e : pm::settings::ProfileEntries())
        std::printf("%s %s %s\n", e.app.c_str(), e.key.c_str(), e.value.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument is accepted, which also makes argv[1] valid below.
    if (argc != 2) return Usage();
    if (std::strcmp(argv[1], "show") == 0) return Show();
    if (std::strcmp(argv[1], "profile") == 0) return Profile();
    if (std::strcmp(argv[1], "reset") == 0) return pm::settings::Reset() ? 0 : 1;
    std::fprintf(stderr, "pmdesk: unknown command \"%s\"\n", argv[1]);
    return Usage();
}
