// WinWriteProfileString and WinQueryProfileString over the user profile.
#include <algorithm>
#include <string>
#include <vector>

#include "common/copy_terminated.h"
#include "errors/errors.h"
#include "pm_sys.h"
#include "settings/user_profile.h"
#include "trace/trace.h"

namespace {

using namespace pm;
using settings::ProfileText;

bool Write(PCSZ app, PCSZ key, PCSZ value) {
    if (!app || !ProfileText::ValidApp(app) || (key && !ProfileText::ValidKey(key)) ||
        (key && value && !ProfileText::ValidValue(value))) {
        errors::Set(PMERR_INVALID_PARAMETER);
        return false;
    }
    std::optional<std::string> k, v;
    if (key) k = key;
    if (key && value) v = value;
    if (!settings::profile::Write(app, k, v)) {
        errors::Set(PMERR_NO_MEMORY);  // kept in memory only; the file did not take it
        return false;
    }
    return true;
}

// Names each ending in a NUL, as PM lists them before the list's closing
// NUL: the applications when `app` is null, else the keys of that application.
std::string NameList(const char* app) {
    std::vector<std::string> names;
    for (const settings::ProfileEntry& e : settings::profile::Entries()) {
        if (app && e.app != app) continue;
        const std::string& name = app ? e.key : e.app;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::string list;
    for (const std::string& n : names) list += n + '\0';
    return list;
}

}  // namespace

extern "C" {

BOOL APIENTRY WinWriteProfileString(HAB, PCSZ app, PCSZ key, PCSZ value) {
    const bool ok = Write(app, key, value);
    if (trace::Enabled())
        trace::Line("WinWriteProfileString(hab, " + trace::Str(app) + ", " + trace::Str(key) + ", " +
                    trace::Str(value) + ") = " + std::to_string(ok));
    return ok ? TRUE : FALSE;
}

USHORT APIENTRY WinQueryProfileString(HAB, PCSZ app, PCSZ key, PCSZ defaultValue, PSZ buffer,
                                      USHORT bufferLength) {
    if (!buffer || bufferLength == 0) {
        errors::Set(PMERR_INVALID_PARAMETER);
        return 0;
    }
    std::string text;  // the copy adds the final NUL
    if (!app || !key) {
        text = NameList(app);
    } else if (const auto v = settings::profile::Query(app, key)) {
        text = *v;
    } else if (defaultValue) {
        text = defaultValue;
    } else {
        buffer[0] = '\0';
        return 0;
    }
    // The count includes the final NUL.
    return static_cast<USHORT>(CopyTerminated(text, buffer, bufferLength) + 1);
}

}  // extern "C"
