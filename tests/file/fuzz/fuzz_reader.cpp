// Any bytes as varnek.ini: the reader must neither crash, hang nor read
// past a buffer, and reading one preference's settings must find the same
// list and that preference's same settings.  Seeds: tests/file/fixtures/.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "appstate.h"
#include "preferences.h"
#include "preffile.h"

namespace {

std::string scratch;

void RemoveScratch() {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}

// A private desktop in a scratch folder, made current; message boxes
// ("Not enough memory") are answered by the input script.
bool SetUpDesk() {
    char pattern[] = "/tmp/varnek-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) abort();
    std::string root = pattern;
    scratch = root;
    atexit(RemoveScratch);
    std::string script = root + "/script";
    FILE* out = fopen(script.c_str(), "w");
    if (!out) abort();
    // One answer per box; enough for runs of several minutes.
    for (int i = 0; i < 500000; ++i) fputs("key enter\n", out);
    fclose(out);
    setenv("PM_SESSION", root.c_str(), 1);
    setenv("USER_INI", (root + "/os2.ini").c_str(), 1);
    setenv("PM_DISPLAY", "headless", 1);
    setenv("PM_SCRIPT", script.c_str(), 1);
    unsetenv("PM_TRACE");
    unsetenv("PM_FAIL");
    unsetenv("DPATH");
    if (chdir(pattern) != 0) abort();
    appState.anchorBlock = WinInitialize(0);
    WinCreateMsgQueue(appState.anchorBlock, 0);
    return GrowPreferenceList() == 1;
}

}  // namespace

// The desk is set up once, before any input runs, so that its work is not
// counted as the coverage of the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!SetUpDesk()) abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = fopen("varnek.ini", "wb");
    if (!file) abort();
    if (size && fwrite(data, 1, size, file) != size) abort();
    fclose(file);

    ReadPreferenceFile();

    if (preferenceList.count < 1 || preferenceList.count > preferenceList.capacity) abort();
    for (SHORT slot = 1; slot < preferenceList.count; ++slot) {
        if (memchr(preferenceList.records[slot].name, '\0', NAME_SIZE) == nullptr) abort();
        // Names are unique by the lookup's own rule.
        if (FindPreference(preferenceList.records[slot].name) != slot) abort();
    }
    if (preferenceList.count < 2) return 0;

    const std::vector<PreferenceRecord> whole(preferenceList.records + 1,
                                              preferenceList.records + preferenceList.count);
    const PreferenceRecord wanted = whole[size % whole.size()];
    ReadOnePreference(wanted.name);
    if (preferenceList.count != static_cast<SHORT>(whole.size() + 1)) abort();
    for (size_t i = 0; i < whole.size(); ++i)
        if (strcmp(preferenceList.records[i + 1].name, whole[i].name) != 0) abort();
    if (memcmp(&preferenceList.records[FindPreference(wanted.name)], &wanted, sizeof wanted) != 0) abort();
    return 0;
}
