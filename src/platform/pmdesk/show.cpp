// The read-only commands: show, show --ini, profile; and reset.
#include <cstdio>
#include <optional>
#include <string>

#include "commands.h"
#include "common/echo.h"
#include "live.h"
#include "pm_settings.h"
#include "pm_sys.h"
#include "pm_win.h"
#include "settings/preference_section.h"
#include "settings/settings.h"
#include "settings/system_keys.h"
#include "text/charset.h"
#include "text/name_argument.h"

namespace pmdesk {
namespace {

int Flushed() { return std::fflush(stdout) == 0 ? kDone : kFailed; }

std::string RgbText(LONG rgb) {
    const auto v = static_cast<ULONG>(rgb);
    return std::to_string((v >> 16) & 0xFF) + " " + std::to_string((v >> 8) & 0xFF) + " " +
           std::to_string(v & 0xFF);
}

}  // namespace

int Show() {
    if (!pm::settings::SessionOpened()) return kFailed;
    for (LONG index = SYSCLR_BUTTONLIGHT; index <= SYSCLR_HELPHILITE; ++index)
        std::printf("SYSCLR %d %s\n", static_cast<int>(index),
                    RgbText(WinQuerySysColor(HWND_DESKTOP, index, 0)).c_str());
    for (SHORT index : pm::settings::kLiveIndices)
        std::printf("SV %d %d\n", index, static_cast<int>(WinQuerySysValue(HWND_DESKTOP, index)));
    return Flushed();
}

// The live settings as one section of the preference file, the name in
// code page 850 as Varnek writes it.
int ShowIni(const std::string& argument) {
    const std::optional<std::string> name = pm::text::NameArgument(argument);
    if (!name) return kBadUsage;
    if (!pm::settings::PreferenceNameOk(*name)) {
        std::fprintf(stderr,
                     "pmdesk: bad preference name \"%s\": 1 to 99 characters, no \"]\" or control "
                     "characters, no blank at either end\n",
                     pm::Echo(argument).c_str());
        return kBadUsage;
    }
    if (!pm::settings::SessionOpened()) return kFailed;
    const LiveSettings live = QueryLive();
    const std::string text = pm::settings::PreferenceSection(*name, live.colours, live.values);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return Flushed();
}

// The keys `set` takes, one a line, for completion and scripts.
int ShowKeys() {
    SETTINGKEY key;
    for (USHORT row = 0; PmQuerySettingKey(row, &key); ++row) std::printf("%s\n", key.szKey);
    std::printf("SYSCLR\nSV\n");
    return Flushed();
}

// The profile is code page 850 text; the terminal reads the locale's.
int Profile() {
    std::vector<pm::settings::ProfileEntry> entries;
    if (!pm::settings::ProfileEntries(&entries)) return kFailed;
    for (const pm::settings::ProfileEntry& e : entries)
        std::printf("%s\n", pm::text::ToLocale(e.app + " " + e.key + " " + e.value).text.c_str());
    return Flushed();
}

int Reset() { return pm::settings::Reset() ? kDone : kFailed; }

}  // namespace pmdesk
